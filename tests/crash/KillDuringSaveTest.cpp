// The real program, started under an X server, saves a large stack over and over
// (a note moved down or up, then "Save"; now and then "Exit", which also writes
// the settings and lists) and is killed with SIGKILL at a random moment, many
// times. After every kill each file is whole: the stack holds the same notes in
// some order and is written exactly as the program writes it, the settings and
// lists are complete. Every start comes up with the whole stack, and removes the
// temporary files a killed save left.
#include "lists/IniBytes.h"
#include "lists/IniFile.h"
#include "store/RecoveryJournal.h"
#include "store/StackFile.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>

#include <signal.h>

using namespace folivo;
using namespace folivo::test;

namespace {

// Runs xdotool with an argument list; its output.
QString xdotool(const QStringList &args, int timeoutMs = 120000)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QStringList leftoverTemporaryFiles(const QString &folder)
{
    static const QRegularExpression ours(QStringLiteral("\\.folivo-[0-9]+-[A-Za-z0-9]{6}\\.tmp$"));
    QStringList found;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (ours.match(name).hasMatch())
            found << name;
    }
    return found;
}

class Program {
public:
    explicit Program(const QString &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FOLIVO_HOME"), home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // -mul: a killed instance leaves its single-instance socket behind
        m_process.start(QStringLiteral(FOLIVO_BINARY), {QStringLiteral("-mul")});
        m_process.waitForStarted();
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
        finishKeys();
    }
    // The main window is up and has the keyboard. When the start offers the
    // changes of a recovery journal, they are restored first.
    bool focus(bool restoreOffered = false)
    {
        const QString pid = QString::number(m_process.processId());
        if (restoreOffered) {
            const QString dialog =
                xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--pid"), pid, QStringLiteral("--name"), QStringLiteral("^Confirmation$")})
                    .section(QLatin1Char('\n'), 0, 0);
            if (dialog.isEmpty())
                return false;
            xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        }
        // xdotool waits for the window itself
        const QStringList windows =
            xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--pid"), pid, QStringLiteral("--name"), QStringLiteral("^Folivo ")})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (windows.isEmpty() || m_process.state() != QProcess::Running)
            return false;
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.first()});
        return true;
    }
    // Waits until a save of the program has its temporary file in folder, the
    // program ended, or the keys were all handled long ago.
    void waitForSave(const QString &folder)
    {
        QElapsedTimer t;
        t.start();
        while (leftoverTemporaryFiles(folder).isEmpty() && !m_process.waitForFinished(2) && t.elapsed() < 30000) {
        }
    }
    // Sends keys to the window without waiting for them to be handled. Keys
    // still on their way are sent first: a second start of the same QProcess
    // would be refused and its keys never sent.
    void keys(const QStringList &keys, int delayMs = 40)
    {
        finishKeys();
        QStringList args{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(delayMs)};
        m_keys.start(QStringLiteral("xdotool"), args + keys);
        m_keys.waitForStarted();
    }
    // Lets the keys on their way arrive (at a window or at none), then lets go
    // of every modifier: an xdotool stopped between the press and the release
    // of Alt would leave it held for the next program on this X server, which
    // then reads its keys as commands (Alt+X ends it).
    void finishKeys()
    {
        if (m_keys.state() != QProcess::NotRunning && !m_keys.waitForFinished(120000)) {
            m_keys.kill();
            m_keys.waitForFinished();
        }
        xdotool({QStringLiteral("keyup"), QStringLiteral("Alt_L"), QStringLiteral("Control_L"), QStringLiteral("Shift_L")});
    }
    void type(const QString &text)
    {
        finishKeys();
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    }
    void kill()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished();
        finishKeys();
    }
    bool running() const { return m_process.state() == QProcess::Running; }
    bool waitForEnd(int ms) { return m_process.waitForFinished(ms); }
    // Ends the program with Alt+X as a user does; on a busy machine a key can
    // reach the window before it has the keyboard, so it is pressed again.
    bool exitByKey()
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (attempt > 0 && !focus())
                return waitForEnd(1000);
            keys({QStringLiteral("alt+x")}, 500);
            if (waitForEnd(15000))
                return true;
        }
        return false;
    }

private:
    QProcess m_process;
    QProcess m_keys;
    QString m_window;
};

// Complete INI text as the program writes it: every line ends, and the last
// section ends with an empty line.
bool wholeIni(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return true;
    IniFile ini;
    ini.parse(IniTextFromBytes(bytes));
    return IniBytesFromText(ini.toText()) == bytes;
}

// A list or stack as the program writes it: the byte order mark and whole lines.
bool wholeList(const QByteArray &bytes)
{
    const DecodedStack decoded = DecodeStackBytes(bytes);
    return bytes.startsWith("\xFF\xFE") && EncodeStackBytes(decoded.notes) == bytes;
}

// A journal left by a killed program that the next start offers: whole, with
// changes, and made for the stack file as it is.
bool restoreWillBeOffered(const QString &stackPath)
{
    const std::optional<JournalContent> journal = ReadJournal(readBytes(RecoveryJournalPath(stackPath)));
    return journal && journal->changes > 0 && journal->base == StackFileIdentity(stackPath);
}

} // namespace

TEST(KillDuringSave, everyFileStaysWholeAndEveryStartIsClean)
{
    if (qEnvironmentVariableIsSet("FOLIVO_KILLS") && qEnvironmentVariableIntValue("FOLIVO_KILLS") == 0)
        GTEST_SKIP() << "FOLIVO_KILLS=0: no kills wanted";
    // the kills wanted (an exit may end before its kill comes)
    const int wanted = qEnvironmentVariableIntValue("FOLIVO_KILLS") > 0 ? qEnvironmentVariableIntValue("FOLIVO_KILLS")
                                                                        : 200;
    TempFolder home;
    const QString data = home.path() + QStringLiteral("Data/");
    QDir().mkpath(data);
    writeBytes(home.file(QStringLiteral("Folivo.ini")), "[Basic]\nStack=Home\n\n");
    // a stack of about 6 MB, more than one piece of a save
    QStringList notes;
    for (int i = 0; i < 40000; ++i)
        notes << QStringLiteral("Note %1 ").arg(i, 5, 10, QLatin1Char('0')) + QStringLiteral("text ").repeated(10 + i % 13);
    const QString stackPath = data + QStringLiteral("Home.fvs");
    writeBytes(stackPath, EncodeStackBytes(notes));
    QStringList sortedNotes = notes;
    sortedNotes.sort();

    int kills = 0;
    int torn = 0;
    int leftovers = 0;
    int failedStarts = 0;
    QRandomGenerator random(20261217);
    int rounds = 0;
    for (int round = 0; kills < wanted && round < 3 * wanted; ++round, ++rounds) {
        SCOPED_TRACE(round);
        const bool offered = restoreWillBeOffered(stackPath);
        Program program(home.path());
        if (qEnvironmentVariableIsSet("FOLIVO_KILL_TRACE"))
            std::fprintf(stderr, "round %d: started%s\n", round, offered ? ", restoring" : "");
        if (!program.focus(offered)) {
            ++failedStarts;
            ADD_FAILURE() << "the program did not come up";
            continue;
        }
        // the start has removed what the last kill left
        leftovers += int(leftoverTemporaryFiles(data).size() + leftoverTemporaryFiles(home.path()).size());

        QStringList keys;
        for (int i = 0; i < 12; ++i)
            keys << QStringLiteral("alt+Down") << QStringLiteral("alt+F2") << QStringLiteral("alt+Up")
                 << QStringLiteral("alt+F2");
        const bool exiting = round % 4 >= 2;
        if (exiting) // the exit saves the stack, the settings and the lists
            keys = {QStringLiteral("alt+Down"), QStringLiteral("alt+x")}; // "Exit"
        program.keys(keys, exiting ? 200 : 40);
        // a random moment: in every other round while a save is under way
        if (round % 2 == 0)
            program.waitForSave(round % 4 == 2 ? home.path() : data);
        program.waitForEnd(round % 2 == 0 ? random.bounded(0, 60) : random.bounded(exiting ? 0 : 100, exiting ? 300 : 1500));
        if (program.running()) {
            program.kill();
            ++kills;
        }

        // every file whole
        const QByteArray stack = readBytes(stackPath);
        const DecodedStack decoded = DecodeStackBytes(stack);
        QStringList sorted = decoded.notes;
        sorted.sort();
        bool whole = true;
        if (EncodeStackBytes(decoded.notes) != stack || sorted != sortedNotes) {
            ADD_FAILURE() << "torn stack, " << stack.size() << " bytes";
            whole = false;
        }
        const auto checkIni = [&](const QString &path) {
            if (!wholeIni(readBytes(path))) {
                ADD_FAILURE() << "torn settings " << path.toStdString();
                whole = false;
            }
        };
        for (const QString &name : QDir(home.path()).entryList({QStringLiteral("*.ini")}, QDir::Files))
            checkIni(home.file(name));
        for (const QString &name : QDir(data).entryList({QStringLiteral("*.cfg")}, QDir::Files))
            checkIni(data + name);
        for (const QString &folder : {home.path(), data}) {
            for (const QString &name : QDir(folder).entryList({QStringLiteral("*.fvl")}, QDir::Files)) {
                const QByteArray bytes = readBytes(folder + name);
                if (!bytes.isEmpty() && !wholeList(bytes)) {
                    ADD_FAILURE() << "torn list " << name.toStdString();
                    whole = false;
                }
            }
        }
        if (qEnvironmentVariableIsSet("FOLIVO_KILL_TRACE"))
            std::fprintf(stderr, "round %d: %d kills\n", round, kills);
        if (!whole) {
            ++torn;
            ADD_FAILURE() << "a torn file after the kill";
        }
    }

    // the next start comes up with the whole stack and leaves no temporary file
    {
        const bool offered = restoreWillBeOffered(stackPath);
        Program program(home.path());
        ASSERT_TRUE(program.focus(offered));
        leftovers += int(leftoverTemporaryFiles(data).size() + leftoverTemporaryFiles(home.path()).size());
        EXPECT_TRUE(program.exitByKey());
    }
    std::printf("kill test: %d rounds, %d kills, %d torn, %d leftover temporary files after a start, %d failed starts\n",
                rounds, kills, torn, leftovers, failedStarts);
    EXPECT_EQ(kills, wanted);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(leftovers, 0);
    EXPECT_EQ(failedStarts, 0);
    QStringList sorted = DecodeStackBytes(readBytes(stackPath)).notes;
    sorted.sort();
    EXPECT_EQ(sorted, sortedNotes);
}

// A note typed into the editor and never saved: the program is killed, and the
// next start offers the change from the recovery journal; accepted, it is in
// the stack file.
TEST(RecoveryAfterKill, aTypedNoteIsOfferedAndWrittenToTheStack)
{
    TempFolder home;
    const QString data = home.path() + QStringLiteral("Data/");
    QDir().mkpath(data);
    writeBytes(home.file(QStringLiteral("Folivo.ini")), "[Basic]\nStack=Home\n\n");
    const QString stackPath = data + QStringLiteral("Home.fvs");
    writeBytes(stackPath, EncodeStackBytes({QStringLiteral("first"), QStringLiteral("second")}));
    const QString typed = QStringLiteral("a note that was never saved");
    {
        Program program(home.path());
        ASSERT_TRUE(program.focus());
        program.keys({QStringLiteral("ctrl+Insert")}); // a new note
        program.type(typed);
        // the journal has it within a few seconds; then the program dies
        QElapsedTimer t;
        t.start();
        for (;;) {
            const std::optional<JournalContent> journal = ReadJournal(readBytes(RecoveryJournalPath(stackPath)));
            if (journal && journal->editor.text.startsWith(typed))
                break;
            ASSERT_LT(t.elapsed(), 60000) << "the journal never held the typed note";
            program.waitForEnd(50);
        }
        program.kill();
    }
    EXPECT_EQ(DecodeStackBytes(readBytes(stackPath)).notes, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    ASSERT_TRUE(restoreWillBeOffered(stackPath));
    {
        Program program(home.path());
        ASSERT_TRUE(program.focus(true)); // "Restore them ?" answered with Enter (yes)
        EXPECT_TRUE(program.exitByKey());
    }
    const QStringList restored = DecodeStackBytes(readBytes(stackPath)).notes;
    ASSERT_EQ(restored.size(), 3);
    EXPECT_TRUE(restored.at(0).startsWith(typed)) << restored.at(0).toStdString();
    EXPECT_EQ(restored.mid(1), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_FALSE(QFile::exists(RecoveryJournalPath(stackPath)));
}
