/*
 * Checks how a stack of notes turns into bytes on disk and back. Input in several encodings is
 * decoded and split into notes, and a save writes them out as UTF-16LE with a byte order mark. The
 * tests of saving work in a temporary folder and compare the file byte for byte, also for saves
 * that are refused or break off, where the old content must survive. Others cover names and
 * titles, file sizes, and the temporary files a killed save leaves behind. The last one compares
 * the splitter with a plain reference version on generated texts. One test lowers the file size
 * limit of the whole process and has to restore it before anything else is written.
 */
#include "store/SaveFiles.h"
#include "store/StackFile.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace folivo;
using folivo::test::readBytes;
using folivo::test::stackBytes;
using folivo::test::TempFolder;
using folivo::test::writeBytes;

namespace {

// Byte order mark first, then the high byte of each 16-bit unit before the low one. A character
// outside the 16-bit range goes out as its two units in turn.
QByteArray utf16be(const QString &text)
{
    QByteArray out("\xFE\xFF", 2);
    for (QChar c : text) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xFF));
    }
    return out;
}

// Copies the units as they lie in memory, which is low byte first on a little-endian machine.
// size() counts units, so the byte count is twice that: "a\r\n" gives 2 + 6 = 8 bytes.
QByteArray utf16le(const QString &text)
{
    QByteArray out("\xFF\xFE", 2);
    out.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return out;
}

const QString kDel = QString(QChar(0x7F));

// The bytes of a file and the notes it must give. Bytes that include a zero need an explicit
// length, or the literal would end there.
struct DecodeCase {
    const char *name;
    QByteArray bytes;
    QStringList notes;
};

} // namespace

// The mark at the start picks the encoding. Without one the text is read as windows-1252, even if
// it would be valid UTF-8: C3 BC gives two characters, not one. The byte 9D has no character in
// that code page and comes through as U+009D.
TEST(StackFile, decodesEveryEncodingAndLineEnd)
{
    const QString umlaut = QStringLiteral("Gr\u00FC\u00DFe");
    // CR LF counts as one line end, and so does CR LF with U+2028 after it, but LF CR is two and
    // leaves an empty note between them. A line end closes a note and does not open another, so a
    // final one adds nothing. With an odd byte count the last byte is taken as a unit of its own:
    // 41 00 42 gives "AB". In the windows-1252 case the "e" is written as \x65 because a hex
    // escape runs on over hex digits, and "\xDFe" would be read as one number.
    const DecodeCase cases[] = {
        {"empty file", QByteArray(), {}},
        {"mark only", QByteArray("\xFF\xFE", 2), {}},
        {"big endian mark only", QByteArray("\xFE\xFF", 2), {}},
        {"utf-8 mark only", QByteArray("\xEF\xBB\xBF"), {}},
        {"one byte is single-byte text", QByteArray("A"), {QStringLiteral("A")}},
        {"one 0xFF byte", QByteArray("\xFF"), {QStringLiteral("\u00FF")}},
        {"utf-16le crlf", utf16le(QStringLiteral("a\r\nb\r\n")), {QStringLiteral("a"), QStringLiteral("b")}},
        {"no final line end", utf16le(QStringLiteral("a\r\nb")), {QStringLiteral("a"), QStringLiteral("b")}},
        {"empty line is an empty note", utf16le(QStringLiteral("a\r\n\r\nb\r\n")),
         {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"lone cr", utf16le(QStringLiteral("a\rb\r")), {QStringLiteral("a"), QStringLiteral("b")}},
        {"lone lf", utf16le(QStringLiteral("a\nb\n")), {QStringLiteral("a"), QStringLiteral("b")}},
        {"lf cr is two ends", utf16le(QStringLiteral("a\n\rb")), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"u+2028", utf16le(QStringLiteral("a\u2028b")), {QStringLiteral("a"), QStringLiteral("b")}},
        {"crlf then u+2028 is one end", utf16le(QStringLiteral("a\r\n\u2028b")), {QStringLiteral("a"), QStringLiteral("b")}},
        {"nul ends the text", utf16le(QStringLiteral("a\r\nb") + QChar(0) + QStringLiteral("c\r\nd")),
         {QStringLiteral("a"), QStringLiteral("b")}},
        {"utf-16be", utf16be(QStringLiteral("x\r\n") + umlaut), {QStringLiteral("x"), umlaut}},
        {"utf-8 with mark, lf", QByteArray("\xEF\xBB\xBF") + (QStringLiteral("a\n") + umlaut + QStringLiteral("\n")).toUtf8(),
         {QStringLiteral("a"), umlaut}},
        {"single-byte windows-1252", QByteArray("Gr\xFC\xDF\x65 \x80\r\n\x9D"),
         {umlaut + QStringLiteral(" \u20AC"), QStringLiteral("\u009D")}},
        {"utf-8 without mark is single-byte", QByteArray("\xC3\xBC"), {QStringLiteral("\u00C3\u00BC")}},
        {"odd byte count keeps the last byte", QByteArray("\xFF\xFE\x41\x00\x42", 5), {QStringLiteral("AB")}},
        {"breaks inside a note stay", utf16le(QStringLiteral("t") + kDel + QStringLiteral("x\ty") + kDel + QStringLiteral("\r\n")),
         {QStringLiteral("t") + kDel + QStringLiteral("x\ty") + kDel}},
    };
    for (const DecodeCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeStackBytes(c.bytes).notes, c.notes);
    }
}

TEST(StackFile, nulIsReported)
{
    // The notes alone cannot show that text after a NUL was dropped, so the decoder reports it in
    // a flag.
    EXPECT_TRUE(DecodeStackBytes(utf16le(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))).truncatedAtNul);
    EXPECT_FALSE(DecodeStackBytes(utf16le(QStringLiteral("ab"))).truncatedAtNul);
}

TEST(StackFile, utf16leRoundTripsByteForByte)
{
    // Notes that are easy to lose or change: one with a trailing break, an empty one, one beyond
    // the 16-bit range, and one that starts with a break. Decoding and encoding are each compared
    // with the expected bytes, so two errors that cancel out would still show.
    const QStringList notes{QStringLiteral("Title") + kDel + QStringLiteral("line 2\twith tab") + kDel, QString(),
                            QStringLiteral("\u05E9\u05DC\u05D5\u05DD \U0001F600 \u6771\u4EAC"), kDel + QStringLiteral("x")};
    const QByteArray bytes = stackBytes(notes);
    EXPECT_EQ(DecodeStackBytes(bytes).notes, notes);
    EXPECT_EQ(EncodeStackBytes(notes), bytes);
}

TEST(StackFile, emptyStackIsTwoBytes)
{
    TempFolder dir;
    // A stack without notes is the mark alone. A line end after it would be read back as one empty
    // note.
    ASSERT_TRUE(WriteStackFile(dir.file(QStringLiteral("E.fvs")), {}));
    EXPECT_EQ(readBytes(dir.file(QStringLiteral("E.fvs"))), QByteArray("\xFF\xFE", 2));
}

TEST(StackFile, otherEncodingsAreWrittenBackAsUtf16le)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("U.fvs"));
    // UTF-8 with LF and no final line end goes in. After one read and one save, nothing of that
    // form may be left.
    writeBytes(path, QByteArray("\xEF\xBB\xBF") + QStringLiteral("a\nb\u00FC").toUtf8());
    QStringList notes;
    ASSERT_TRUE(ReadStackFile(path, notes));
    ASSERT_TRUE(WriteStackFile(path, notes));
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("a"), QStringLiteral("b\u00FC")}));
}

TEST(StackFile, titles)
{
    // A title is the first line with tabs turned into spaces, cut to 222 characters. A note that
    // starts with a break has an empty title, even though text follows.
    const QString long300 = QString(300, QLatin1Char('x'));
    EXPECT_EQ(NoteTitle(kDel + QStringLiteral("body")), QString());
    EXPECT_EQ(NoteTitle(long300), QString(222, QLatin1Char('x')));
    EXPECT_EQ(NoteTitle(QStringLiteral("a\tb") + kDel + QStringLiteral("c")), QStringLiteral("a b"));
    EXPECT_EQ(NoteTitle(QString(230, QLatin1Char('y')) + kDel), QString(222, QLatin1Char('y')));
}

TEST(StackFile, cleanStackName)
{
    EXPECT_EQ(CleanStackName(QStringLiteral("my notes?.txt")), QStringLiteral("Mynotes.txt"));
    EXPECT_EQ(CleanStackName(QStringLiteral("<a>b?\"c:d|e\\f/g*h%i j")), QStringLiteral("Abcdefghij"));
    EXPECT_EQ(CleanStackName(QStringLiteral("\u00FCber")), QStringLiteral("\u00FCber"));
    EXPECT_EQ(CleanStackName(QStringLiteral("my notes!")), QStringLiteral("Mynotes!"));
    EXPECT_EQ(CleanStackName(QStringLiteral("--- Work ---")), QStringLiteral("---Work---"));
    EXPECT_EQ(CleanStackName(QStringLiteral(" ? ")), QString());
}

TEST(StackFile, unreadablePathsGiveAnError)
{
    TempFolder dir;
    QStringList notes;
    QString error;
    // A folder exists, yet cannot be read as a stack, so it has to fail with a message just as a
    // missing file fails.
    EXPECT_FALSE(ReadStackFile(dir.path(), notes, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ReadStackFile(dir.file(QStringLiteral("missing.fvs")), notes, &error));
}

TEST(StackFile, writeProtectedFileIsRefusedEvenForRoot)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("R.fvs"));
    writeBytes(path, stackBytes({QStringLiteral("keep")}));
    // A rename needs write permission on the folder, not on the file, and root is not held back by
    // permission bits. Neither would stop a save over a locked file, so the refusal has to come
    // from a check of its own, made before the content is touched.
    ASSERT_TRUE(SetFileLock(path));
    EXPECT_TRUE(IsWriteProtected(path));
    QString error;
    EXPECT_FALSE(WriteStackFile(path, {QStringLiteral("new")}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Permission denied"))) << error.toStdString();
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("keep")}));
    ASSERT_TRUE(ClearFileLock(path));
    EXPECT_TRUE(WriteStackFile(path, {QStringLiteral("new")}));
}

TEST(StackFile, saveKeepsPermissionBits)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("P.fvs"));
    writeBytes(path, stackBytes({QStringLiteral("a")}));
    // A save puts a new file in the place of the old one, so the permissions must be carried over.
    // With a common umask of 022 the new file would otherwise become readable by everybody.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    ASSERT_TRUE(WriteStackFile(path, {QStringLiteral("b")}));
    EXPECT_FALSE(QFile::permissions(path) & QFile::ReadOther);
}

// A stack bigger than the pieces a save writes at a time: notes that straddle
// a piece boundary and one note longer than a whole piece come out exactly.
TEST(StackFile, largeStackIsWrittenByteForByte)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("Big.fvs"));
    QStringList notes;
    // The text is repeated 1 to 7 times depending on i, so note lengths vary and piece boundaries
    // fall at different places within notes, among them next to the surrogate pair at the end.
    for (int i = 0; i < 40000; ++i)
        notes << QStringLiteral("note %1 ").arg(i).repeated(1 + i % 7) + kDel + QStringLiteral("\u05E9\U0001F600");
    // 3,000,001 units are 6,000,002 bytes for this one note. The empty note added last must still
    // get its own line end.
    notes.insert(20000, QString(3'000'001, QChar(u'\u05D0')));
    notes << QString();
    const QByteArray expected = stackBytes(notes);
    // Guards the test itself: with less than 8 MiB it might no longer go through several pieces.
    ASSERT_GT(expected.size(), 8 << 20);

    ASSERT_TRUE(WriteStackFile(path, notes));
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of bytes, as
    // EXPECT_EQ would.
    EXPECT_TRUE(readBytes(path) == expected);
    EXPECT_TRUE(EncodeStackBytes(notes) == expected);
    ASSERT_TRUE(WriteFileSafely(path, expected));
    EXPECT_TRUE(readBytes(path) == expected);
}

// The file size limit makes the write fail half-way as a full disk would: in
// the first piece written, and after several pieces are already on disk.
TEST(StackFile, saveFailsHalfway_keepsOldFile)
{
    for (const rlim_t limit : {rlim_t(4096), rlim_t(9) << 20}) {
        SCOPED_TRACE(limit);
        TempFolder dir;
        const QString path = dir.file(QStringLiteral("F.fvs"));
        const QByteArray old = stackBytes({QStringLiteral("old note")});
        writeBytes(path, old);
        // Each note has at least 54 characters, or 108 bytes, so 200,000 of them take more than 21
        // million bytes, well past the larger limit of 9,437,184.
        QStringList big;
        for (int i = 0; i < 200000; ++i)
            big << QStringLiteral("a longer note that makes the file grow past the limit %1").arg(i);

        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the save can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again without special rights.
        rlimit small = saved;
        small.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &small);
        QString error;
        const bool ok = WriteStackFile(path, big, &error);
        // Restored before the checks, since the limit holds for every file this process writes,
        // including those of later tests.
        setrlimit(RLIMIT_FSIZE, &saved);

        EXPECT_FALSE(ok);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(readBytes(path), old);
        // The old file must be the only one in the folder: a failed save has to remove its
        // temporary file too.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("F.fvs")});
    }
}

TEST(StackFile, fileSize)
{
    TempFolder dir;
    writeBytes(dir.file(QStringLiteral("S.fvs")), QByteArray(1499, 'x'));
    // The size is in bytes and not rounded. A missing file and a folder both give 0, so 0 does not
    // tell whether a file exists.
    EXPECT_EQ(StackFileSize(dir.file(QStringLiteral("S.fvs"))), 1499);
    EXPECT_EQ(StackFileSize(dir.file(QStringLiteral("none.fvs"))), 0);
    EXPECT_EQ(StackFileSize(dir.path()), 0);
}

// A save killed between writing its temporary file and the rename leaves that
// file behind; the next start removes it, but only names of our own form whose
// process is gone: another running instance may be saving right now.
TEST(StackFile, leftoverTemporaryFilesOfDeadSavesAreRemoved)
{
    TempFolder dir;
    const QString gone = QStringLiteral("2147483000"); // above any process id the system hands out
    // This test's own process id, which is certain to be running while the folder is cleaned.
    const QString alive = QString::number(QCoreApplication::applicationPid());
    // The form is the target's name, ".folivo-", the process id, a dash, six letters or digits and
    // ".tmp". The target may be any file, here a stack and a settings file.
    const QStringList removed = {QStringLiteral("Home.fvs.folivo-") + gone + QStringLiteral("-aB3dE9.tmp"),
                                 QStringLiteral("Folivo.ini.folivo-") + gone + QStringLiteral("-zzzzzz.tmp")};
    // Each name misses in one respect, such as a process still running, a missing prefix, a short
    // random part or something after ".tmp". Removing any of them could destroy a user's file or a
    // save in progress.
    const QStringList kept = {
        QStringLiteral("Home.fvs"),
        QStringLiteral("Work.fvs.folivo-") + alive + QStringLiteral("-aB3dE9.tmp"), // a save of a running process
        QStringLiteral("Home.fvs.aB3dE9"),                                         // not our name
        QStringLiteral("notes.tmp"),
        QStringLiteral("x.folivo-") + gone + QStringLiteral("-abc.tmp"),            // not six letters
        QStringLiteral("x.folivo-") + gone + QStringLiteral("-abcdef.tmp.keep"),
    };
    for (const QString &name : removed + kept)
        writeBytes(dir.file(name), QByteArray("x"));
    EXPECT_EQ(RemoveLeftoverSaveFiles(dir.path()), 2);
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    QStringList expected = kept;
    // Both lists are sorted the same way, because the order in which QDir lists names differs from
    // the order above.
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);

    // the names a save really uses are of that form
    const QString name = QFileInfo(TemporarySaveName(dir.file(QStringLiteral("Home.fvs")))).fileName();
    EXPECT_TRUE(name.startsWith(QStringLiteral("Home.fvs.folivo-") + alive + QLatin1Char('-'))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(".tmp")));
    // Prefix, process id, dash, six random characters and ".tmp": for a four-digit id that is 16 +
    // 4 + 1 + 6 + 4 = 31. If the form of the names changed without the cleanup following,
    // leftovers would pile up unnoticed.
    EXPECT_EQ(name.size(), QStringLiteral("Home.fvs.folivo-").size() + alive.size() + 1 + 6 + 4);
}

// A stack reached through a symbolic link is written into the file the link
// names; the link stays a link.
TEST(StackFile, saveThroughALinkReplacesTheFileItNames)
{
    TempFolder dir;
    // The real file lies in a folder of its own, so the listing at the end shows only what is
    // beside the link.
    QDir().mkpath(dir.file(QStringLiteral("real")));
    const QString real = dir.file(QStringLiteral("real/Home.fvs"));
    const QString link = dir.file(QStringLiteral("Home.fvs"));
    writeBytes(real, stackBytes({QStringLiteral("old")}));
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(WriteStackFile(link, {QStringLiteral("new")}));
    // Renaming over the link's own path would turn it into an ordinary file and leave the real one
    // with the old text.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(real), stackBytes({QStringLiteral("new")}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System), QStringList{QStringLiteral("Home.fvs")});
}

// Every mix of line ends, controls and letters up to a few vector widths long,
// at every place: the split finds the notes a character-by-character reading
// of the rule finds.
TEST(StackSplit, everyMixOfLineEnds_splitsAsTheRuleReadCharacterByCharacter)
{
    // CR, LF and U+2028 end a line and 0 ends the text. Tab, 0x0B, 0xE9 and U+2029 are ordinary
    // characters here; the last two controls look like line ends and must not be taken for them.
    const char16_t alphabet[] = {u'a', u'\r', u'\n', 0x2028, u'\t', 0, 0xE9, 0x0B, 0x2029};
    // The rule in its plainest form, one character at a time. "open" records that characters came
    // after the last line end, so "a\n" gives one note and "a\nb" gives two.
    const auto reference = [](const QString &text) {
        QStringList notes;
        QString note;
        bool open = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            // The text stops here. A note already begun is kept, but a NUL straight after a line
            // end adds no empty note.
            if (c == 0) {
                if (open)
                    notes << note;
                return notes;
            }
            if (c == u'\r' || c == u'\n' || c == 0x2028) {
                notes << note;
                note.clear();
                open = false;
                if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
                    ++i;
                    if (i + 1 < text.size() && text.at(i + 1).unicode() == 0x2028)
                        ++i;
                }
                continue;
            }
            note += QChar(c);
            open = true;
        }
        if (open)
            notes << note;
        return notes;
    };
    // A fixed seed gives the same texts on every run, so the round number in a failure is enough
    // to find the text again. The multiplication wraps at 32 bits, which is well defined for
    // unsigned numbers.
    quint32 seed = 12345;
    for (int round = 0; round < 4000; ++round) {
        seed = seed * 1664525u + 1013904223u;
        const int length = int(seed >> 26); // 0..63
        QString text;
        for (int k = 0; k < length; ++k) {
            seed = seed * 1664525u + 1013904223u;
            // mostly letters, as in real notes
            const quint32 pick = (seed >> 24) % 24;
            // pick runs from 0 to 23. The 16 values below 16 give "a", and 16 to 23 map to places
            // 1 to 8 of the alphabet, so about one character in three is a special one.
            text += QChar(pick < 16 ? u'a' : alphabet[pick - 15]);
        }
        const DecodedStack split = SplitStackText(text);
        ASSERT_EQ(split.notes, reference(text)) << "round " << round;
        // The flag must be set for a NUL at any place, even as the last character, where no text
        // is lost.
        ASSERT_EQ(split.truncatedAtNul, text.contains(QChar(0))) << "round " << round;
    }
}
