// The first start in an empty program folder: the shortcut question, the
// folders, the home stack with the welcome note, the default lists, the first
// backup, and what the end writes.
#include "app/FirstRun.h"
#include "app/ui/SettingsCommands.h"
#include "app/ui/ShellCommands.h"
#include "platform/TerminationSignals.h"
#include "store/ui/StacksListCommands.h"
#include "store/StackFile.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <csignal>

using namespace folivo;
using namespace folivo::test;

namespace {

// Joins the three columns of each row with a bar, so one comparison covers order, count and text.
// An empty column leaves two bars side by side, as in "Home||3".
QStringList stackRows(const TForm1 &f)
{
    QStringList rows;
    for (int i = 0; i < f.TntListView2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = f.TntListView2->topLevelItem(i);
        rows << item->text(0) + QLatin1Char('|') + item->text(1) + QLatin1Char('|') + item->text(2);
    }
    return rows;
}

// The result of ReadStackFile is dropped, so an empty list does not tell why it is empty.
QStringList notesOf(const QString &path)
{
    QStringList notes;
    ReadStackFile(path, notes);
    return notes;
}

} // namespace

TEST(FirstRunTest, emptyProgramFolder_writesTheFirstRunFiles)
{
    MainWindowHarness h;
    // Queued before start(), because the question comes up while start() is still running.
    h.dialogs.answer(QStringLiteral("1")); // the shortcut
    TForm1 &f = h.start();

    // The assertion stops the test before first() is called on an empty list. The later check for
    // exactly one dialog prints all texts when it fails.
    ASSERT_GE(h.dialogs.shown.size(), 1);
    EXPECT_EQ(h.dialogs.shown.first().kind, kConfirmation);
    EXPECT_EQ(h.dialogs.shown.first().text, QStringLiteral("Creating a shortcut on the desktop ?"));
    EXPECT_EQ(h.dialogs.shown.size(), 1) << h.dialogs.texts().join(QStringLiteral(" / ")).toStdString();
    ASSERT_EQ(h.platform.shortcuts.size(), 1);
    // Only the part up to the equals sign is fixed here; what follows it is not compared.
    EXPECT_TRUE(h.platform.shortcuts.first().startsWith(QStringLiteral("Folivo=")));
    EXPECT_TRUE(f.action(QStringLiteral("Savepositions1"))->isChecked());

    EXPECT_EQ(f.settings.ProgramFolder, h.home());
    EXPECT_EQ(f.settings.DataFolder, h.data());
    // The folder settings are compared as plain text, so the closing slash counts. Files lies
    // directly in the program folder, while the backup folder below lies in the data folder.
    EXPECT_EQ(f.settings.FilesFolder, h.home() + QStringLiteral("Files/"));
    EXPECT_EQ(f.settings.TempFolder, h.data() + QStringLiteral("Backup/"));
    // The last entry is three levels below Data, so it passes only if the whole chain was created.
    // isDir() is false for a missing path as well as for a plain file.
    for (const char *folder : {"Files", "Spell", "Data/Backup/Bak-01/Local"})
        EXPECT_TRUE(QFileInfo(h.home() + QString::fromLatin1(folder)).isDir()) << folder;

    // the home stack holds the welcome note with today's date
    const QStringList home = notesOf(h.data() + QStringLiteral("Home.fvs"));
    ASSERT_EQ(home.size(), 1);
    // This check alone would accept whatever WelcomeNote() returns. The next one pins the date
    // field as literal text, with the day the harness clock reports.
    EXPECT_EQ(home.first(), WelcomeNote(h.clock.today()));
    EXPECT_TRUE(home.first().contains(QStringLiteral("\u007F<N> *16.12.2026 |**|0|1|2|\u007F")));
    EXPECT_EQ(h.titles().value(0), NoteTitle(home.first()));
    // The file consists of the UTF-16 little-endian byte order mark and nothing else, which fits
    // the count of 0 in the Books row below.
    EXPECT_EQ(readBytes(h.data() + QStringLiteral("Books.fvs")), QByteArray("\xFF\xFE", 2));
    EXPECT_EQ(stackRows(f), (QStringList{QStringLiteral("Home|Stack|1"), QStringLiteral("--------|Headline|"),
                                         QStringLiteral("Books|Comment|0")}));
    EXPECT_EQ(f.settings.text(QStringLiteral("Global"), QStringLiteral("bmt")), QStringLiteral("&"));

    const QStringList autoCorr = notesOf(h.data() + QStringLiteral("AutoCorr.fvl"));
    // A plain expectation is enough here: value() gives an empty string for an index out of range,
    // so the checks below fail without a crash. The templates further down are asserted because
    // first() needs an entry.
    EXPECT_EQ(autoCorr.size(), 14);
    // Compares the raw bytes of the whole file, so encoding and line ends are covered as well as
    // the 14 lines.
    EXPECT_EQ(readBytes(h.data() + QStringLiteral("AutoCorr.fvl")), stackBytes(DefaultAutoCorrLines()));
    EXPECT_EQ(autoCorr.value(5), QStringLiteral("$met|The Metropolitan Opera"));
    EXPECT_EQ(autoCorr.value(13), QStringLiteral("\t\u007F|\u007F"));
    const QStringList templates = notesOf(h.data() + QStringLiteral("Templates.fvl"));
    ASSERT_EQ(templates.size(), 11);
    // The date placeholder is stored unexpanded in the template, unlike the welcome note, which
    // already holds a real date.
    EXPECT_EQ(templates.first(), QStringLiteral("*{{dd.mm.yyyy}} ~-------> (Shift+Ctrl+Q)"));
    EXPECT_EQ(templates.value(5), QStringLiteral("&Standard~\u007F<N> *{{dd.mm.yyyy}} |\u007F\u007F"));
    EXPECT_EQ(templates.value(6), QStringLiteral("&Notes with date~*{{dd.mm.yyyy}}-{{%00}} "));

    // The checks below read what is on disk once exit() has run, so they have to stay after it.
    h.exit();
    EXPECT_EQ(h.endRequests, 1);
    EXPECT_EQ(notesOf(h.home() + QStringLiteral("Picker.fvl")).size(), 0) << "the picker lives in the data folder";
    EXPECT_EQ(notesOf(h.data() + QStringLiteral("Picker.fvl")),
              (QStringList{QStringLiteral("Time~at {{hh:nn}}"), QStringLiteral("Zurich, {{dd.mm.yyyy}}"),
                           QStringLiteral("; comment"), QStringLiteral("No.~{{0}}x")}));
    IniFile local;
    ASSERT_TRUE(local.load(h.home() + QStringLiteral("Folivo.ini")));
    EXPECT_TRUE(local.hasKey(QStringLiteral("Window"), QStringLiteral("width")));
    // In memory this folder is the full path h.home() + "Files/"; the ini file holds it in
    // relative form.
    EXPECT_EQ(local.readString(QStringLiteral("Basic"), QStringLiteral("Files")), QStringLiteral("../Files/"));
    EXPECT_EQ(local.readString(QStringLiteral("Basic"), QStringLiteral("Temp")), QStringLiteral("../Data/Backup/"));
    EXPECT_EQ(local.readString(QStringLiteral("Local"), QStringLiteral("pik")), QStringLiteral("1"));
    IniFile global;
    ASSERT_TRUE(global.load(h.data() + QStringLiteral("Global.cfg")));
    // The same day as in the welcome note, now written year first: 16.12.2026 becomes 20261216.
    EXPECT_EQ(global.readString(QStringLiteral("Global"), QStringLiteral("bad")), QStringLiteral("20261216"));
    EXPECT_EQ(global.readString(QStringLiteral("Global"), QStringLiteral("bak")), QStringLiteral("1"));
    EXPECT_EQ(global.readString(QStringLiteral("Global"), QStringLiteral("bmt")), QStringLiteral("&"));
    EXPECT_EQ(global.readString(QStringLiteral("Global"), QStringLiteral("tag")), QStringLiteral("|"));
}

TEST(FirstRunTest, shortcutDeclined_noLauncher)
{
    MainWindowHarness h;
    // "2" declines the question, where "1" in the test above accepted it.
    h.dialogs.answer(QStringLiteral("2"));
    h.start();
    EXPECT_TRUE(h.platform.shortcuts.isEmpty());
}

TEST(FirstRunTest, dataFolderWithStacksButNoList_rebuildsFromFiles)
{
    MainWindowHarness h;
    // The harness leaves the first-run state and the stack files are written before start(), which
    // then has to find them by itself.
    h.notFirstRun();
    h.writeStack(QStringLiteral("Home"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    h.writeStack(QStringLiteral("Work"), {QStringLiteral("x")});
    TForm1 &f = h.start();
    QStringList rows = stackRows(f);
    // Sorting keeps the order in which the files were found out of the comparison. The middle
    // column stays empty, and the last is the number of notes, 3 for a, b and c.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Home||3"), QStringLiteral("Work||1")}));
    // Books.fvs and the bmt value "&" both appear after a first run. Their absence shows that
    // existing stacks do not set off the first-run defaults.
    EXPECT_FALSE(QFileInfo::exists(h.data() + QStringLiteral("Books.fvs")));
    EXPECT_EQ(f.settings.text(QStringLiteral("Global"), QStringLiteral("bmt")), QString());
}

namespace {

// The files and folders below a folder, relative to it.
QStringList contentOf(const QString &folder)
{
    QStringList names;
    // Hidden and System make the listing include entries a normal one leaves out. Without
    // NoDotAndDotDot even an empty folder would have entries, and the comparisons with an empty
    // list would fail.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, so the names are sorted before callers compare them with a
    // fixed list.
    names.sort();
    return names;
}

// The working folder of the test process for as long as it lives.
class WorkingFolder {
public:
    // The old path is read in the initializer, before the body changes the working folder; the
    // other way round it would be lost.
    WorkingFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_folder.path()); }
    // A destructor body runs before the members are destroyed, so the process has left the
    // temporary folder by the time m_folder goes.
    ~WorkingFolder() { QDir::setCurrent(m_previous); }
    QString path() const { return m_folder.path(); }

private:
    TempFolder m_folder;
    QString m_previous;
};

// The scripted answers, with a termination signal sent to this process while
// the first-run question is open; the question returns once the signal has
// reached the event loop.
class SignalAtFirstRunQuestion final : public DialogProvider {
public:
    SignalAtFirstRunQuestion(ScriptedDialogs &scripted, TerminationSignals &termination, int signalNumber)
        : m_scripted(scripted), m_signals(termination), m_signalNumber(signalNumber)
    {
        // Takes the place of the scripted provider for the lifetime of this object. The destructor
        // puts the scripted one back, so that one has to outlive it.
        SetDialogProvider(this);
    }
    ~SignalAtFirstRunQuestion() override { SetDialogProvider(&m_scripted); }

    QString showDialog(int kind, const QString &text, const QString &defaultText) override
    {
        // Only this question raises the signal; other dialogs go straight to the scripted answers.
        if (text == QStringLiteral("Creating a shortcut on the desktop ?")) {
            // The spy exists before the signal is raised, so no emission can slip past it.
            QSignalSpy delivered(&m_signals, &TerminationSignals::terminationRequested);
            ::raise(m_signalNumber);
            // wait() runs an event loop for at most 30 seconds and returns at the first emission.
            // The slot connected in the test runs in the same loop, so endOnRequest() is called
            // while the question is still open.
            EXPECT_TRUE(delivered.wait(30000));
        }
        return m_scripted.showDialog(kind, text, defaultText);
    }
    void closeWaitBox() override { m_scripted.closeWaitBox(); }
    QString openFileName(const FileChoice &choice) override { return m_scripted.openFileName(choice); }
    QString saveFileName(const FileChoice &choice) override { return m_scripted.saveFileName(choice); }
    QString folderName(const QString &title, const QString &initialFolder, const QString &headline) override
    {
        return m_scripted.folderName(title, initialFolder, headline);
    }

private:
    ScriptedDialogs &m_scripted;
    TerminationSignals &m_signals;
    int m_signalNumber;
};

} // namespace

// Ended while the first-run question is open (as a logout or `kill` would),
// the program closes the question, writes nothing anywhere and ends; the next
// start is a first run again. The working folder never gets a file.
TEST(FirstRunTest, terminationSignalAtTheFirstRunQuestion_endsWithoutCreatingAnything)
{
    for (const int signalNumber : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        WorkingFolder workingFolder;
        MainWindowHarness h;
        TerminationSignals termination;
        // SIGTERM and SIGHUP end a process by default, and the whole test run with it, so this has
        // to hold before anything is raised.
        ASSERT_TRUE(termination.isActive());
        // The lambda keeps a reference to h. Since termination is declared after h, it is
        // destroyed first, and the connection never outlives the harness.
        QObject::connect(&termination, &TerminationSignals::terminationRequested, [&h] {
            if (h.form)
                h.form->shellCommands->endOnRequest();
        });
        {
            // The block limits the provider to the first start. If it were still installed for the
            // second one, the same question would raise the signal again.
            SignalAtFirstRunQuestion provider(h.dialogs, termination, signalNumber);
            h.dialogs.answer(QStringLiteral("0")); // the question closed as with Esc
            TForm1 &f = h.start();
            EXPECT_EQ(h.dialogs.texts(), QStringList{QStringLiteral("Creating a shortcut on the desktop ?")});
            // The one request was made during start(). endedAtStart is set while exitDone stays
            // false, which tells this end from one that went through the exit sequence.
            EXPECT_EQ(h.endRequests, 1);
            EXPECT_TRUE(f.shellCommands->endedAtStart);
            EXPECT_FALSE(f.shellCommands->exitDone);
            EXPECT_TRUE(h.platform.shortcuts.isEmpty());
            // the close box now lets the window go without an exit sequence
            f.close();
            EXPECT_EQ(h.endRequests, 1);
            // The first window is stopped before the folders are inspected and before the same
            // harness starts again.
            h.stop();
        }
        // contentOf() lists folders too, so not even an empty Data folder may have been created.
        EXPECT_EQ(contentOf(h.home()), QStringList());
        EXPECT_EQ(contentOf(workingFolder.path()), QStringList());

        // the next start asks again and writes the first-run files where they belong
        h.dialogs.clear();
        // Both the dialog record and the counter start again from zero, so value(0) and the count
        // of 1 below belong to the second start alone.
        h.endRequests = 0;
        h.dialogs.answer(QStringLiteral("2"));
        h.start();
        EXPECT_EQ(h.dialogs.shown.value(0).text, QStringLiteral("Creating a shortcut on the desktop ?"));
        h.exit();
        EXPECT_EQ(h.endRequests, 1);
        EXPECT_TRUE(QFileInfo::exists(h.home() + QStringLiteral("Folivo.ini")));
        for (const char *file : {"Home.fvs", "Global.cfg", "Stacks.fvl"})
            EXPECT_TRUE(QFileInfo::exists(h.data() + QString::fromLatin1(file))) << file;
        EXPECT_EQ(contentOf(workingFolder.path()), QStringList());
    }
}

// A data, files or temp folder given as a relative path counts from the program
// folder; a folder of that name in the working folder is never used.
TEST(FirstRunTest, relativeFolderSettings_countFromTheProgramFolderNotTheWorkingFolder)
{
    // The first round has the named folders only in the working folder and expects the defaults.
    // The second has them in the program folder as well and expects those to be used.
    for (const bool inProgramFolder : {false, true}) {
        SCOPED_TRACE(inProgramFolder);
        WorkingFolder workingFolder;
        for (const char *folder : {"Notes", "Linked", "Scratch"})
            QDir(workingFolder.path()).mkpath(QString::fromLatin1(folder));
        MainWindowHarness h;
        // Files is given without a closing slash on purpose of coverage: the second round expects
        // "Linked/", so the slash is added when the setting is read.
        h.notFirstRun(QStringLiteral("[Basic]\nPath=Notes/\nFiles=Linked\nTemp=Scratch/\n"));
        if (inProgramFolder) {
            for (const char *folder : {"Notes", "Linked", "Scratch"})
                QDir(h.home()).mkpath(QString::fromLatin1(folder));
        }
        // In the second round a Home stack lies both in the default data folder and in Notes, so
        // the DataFolder check decides which of the two is in use.
        h.writeStack(QStringLiteral("Home"), {QStringLiteral("a")});
        if (inProgramFolder)
            writeBytes(h.home() + QStringLiteral("Notes/Home.fvs"), stackBytes({QStringLiteral("a")}));
        TForm1 &f = h.start();
        const QString data = inProgramFolder ? h.home() + QStringLiteral("Notes/") : h.data();
        EXPECT_EQ(f.settings.DataFolder, data);
        EXPECT_EQ(f.settings.FilesFolder,
                  h.home() + (inProgramFolder ? QStringLiteral("Linked/") : QStringLiteral("Files/")));
        // A relative folder that does not exist below the program folder is replaced by the
        // default: Scratch/ becomes Backup/ in the data folder.
        EXPECT_EQ(f.settings.TempFolder,
                  inProgramFolder ? h.home() + QStringLiteral("Scratch/") : h.data() + QStringLiteral("Backup/"));
        h.exit();
        EXPECT_EQ(h.endRequests, 1);
        EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("Global.cfg")));
        EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("Stacks.fvl")));
        // The listing goes into subfolders, so a file written into the wrong Notes folder would
        // show up as an extra entry.
        EXPECT_EQ(contentOf(workingFolder.path()),
                  (QStringList{QStringLiteral("Linked"), QStringLiteral("Notes"), QStringLiteral("Scratch")}));
    }
}
