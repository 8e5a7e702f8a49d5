// Filling a template from one file: the file information placeholders, the short
// size, the inserted link text and the note made for a file read from a folder.
#include "links/FilePlaceholders.h"

#include "dialogs/NumberFormat.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

const QString kDel = QString(QChar(0x7F));

// Taken from the same locale as the sizes, so the expected texts hold on systems that write 1,5 as
// well as on those that write 1.5.
QString decimal() { return CountLocale().decimalPoint(); }

// The path is built on the root, so the same three folders, Docs, Photos and 2020, can be placed
// on the main drive or on a stick.
FileFacts beach(const QString &root = u"/"_s)
{
    FileFacts f;
    f.path = root + u"Docs/Photos/2020/beach.jpg"_s;
    f.size = 1536;
    f.modified = QDateTime(QDate(2020, 7, 4), QTime(18, 30));
    f.driveRoot = root;
    return f;
}

// Data lies inside the program folder, so a path below Data fits two folders at once. The test for
// compact links expects the closer one, %data%.
FilePlaceholderContext context()
{
    FilePlaceholderContext c;
    c.folders.program = u"/opt/Folivo/"_s;
    c.folders.data = u"/opt/Folivo/Data/"_s;
    c.folders.files = u"/opt/Folivo/Files/"_s;
    c.folders.temp = u"/opt/Folivo/Data/Backup/"_s;
    return c;
}

QString fill(const QString &templ, const FileFacts &file, FilePlaceholderMode mode = FilePlaceholderMode::InsertLink)
{
    FilePlaceholderContext c = context();
    c.mode = mode;
    return FillFilePlaceholders(templ, file, c);
}

} // namespace

TEST(FilePlaceholders, exampleFile_allPlainValues)
{
    struct Case {
        QString placeholder;
        QString value;
    };
    // With the folders Docs/Photos/2020, %subr% counts from the file upwards (0 is 2020) and
    // %subl% from the drive downwards (0 is Docs). A number past the last folder gives nothing.
    // The text between "%struc" and the next "%" is put between the folder names.
    const Case cases[] = {
        {u"%name%"_s, u"beach"_s},
        {u"%type%"_s, u"JPG"_s},
        {u"%file%"_s, u"beach.jpg"_s},
        {u"%path%"_s, u"/Docs/Photos/2020/"_s},
        {u"%drive%"_s, u"/"_s},
        {u"%size%"_s, u"1"_s + decimal() + u"5K"_s},
        {u"%byte%"_s, FormatCount(qint64(1536))},
        {u"%date%"_s, u"04.07.2020"_s},
        {u"%subr0%"_s, u"2020"_s},
        {u"%subr1%"_s, u"Photos"_s},
        {u"%subr2%"_s, u"Docs"_s},
        {u"%subr3%"_s, QString()},
        {u"%subl0%"_s, u"Docs"_s},
        {u"%subl2%"_s, u"2020"_s},
        {u"%subl9%"_s, QString()},
        {u"%struc / %"_s, u"Docs / Photos / 2020"_s},
        {u"%struc%"_s, u"DocsPhotos2020"_s},
        {u"%link%"_s, u"file:/Docs/Photos/2020/beach.jpg"_s},
        {u"%fold%"_s, u"file:/Docs/Photos/2020/"_s},
        {u"%com%"_s, u"%com%"_s}, // only read folder mode removes it
    };
    for (const Case &c : cases)
        EXPECT_EQ(fill(c.placeholder, beach()), c.value) << c.placeholder.toStdString();
}

TEST(FilePlaceholders, stick_foldersCountFromItsMountPoint)
{
    const FileFacts f = beach(u"/media/ann/STICK/"_s);
    // The mount point is not counted, so "media" and "ann" do not appear as folders. %drive% loses
    // its final "/" here, while the bare root "/" in the table above keeps it.
    EXPECT_EQ(fill(u"%drive%|%subl0%|%subr0%|%struc-%"_s, f), u"/media/ann/STICK|Docs|2020|Docs-Photos-2020"_s);
}

TEST(FilePlaceholders, fileInDriveRoot_noFolderNames)
{
    FileFacts f = beach();
    f.path = u"/beach.jpg"_s;
    QString all;
    // arg() replaces both "%1" at once, so d = 0 adds "%subr0%%subl0%". The brackets in the check
    // would show even a single blank left behind.
    for (int d = 0; d <= 9; ++d)
        all += u"%subr%1%%subl%1%"_s.arg(d);
    EXPECT_EQ(fill(u"["_s + all + u"%struc / %]"_s, f), u"[]"_s);
}

TEST(FilePlaceholders, shortSize_rangesAndRounding)
{
    const QString d = decimal();
    struct Case {
        qint64 bytes;
        QString text;
    };
    // The steps are 1000, not 1024, and one decimal is shown below 100: 1449 is 1.449 and gives
    // 1.4K, 1450 gives 1.5K. 99'950 rounds up to 100 and loses its decimal. The unit is chosen
    // before rounding, hence 1000K for 999'999. From 100'000'000'000 on the text is "> 99G".
    const Case cases[] = {
        {0, u"0B"_s},
        {999, u"999B"_s},
        {1000, u"1K"_s},
        {1449, u"1"_s + d + u"4K"_s},
        {1450, u"1"_s + d + u"5K"_s},
        {99'900, u"99"_s + d + u"9K"_s},
        {99'950, u"100K"_s},
        {100'000, u"100K"_s},
        {150'400, u"150K"_s},
        {999'999, u"1000K"_s},
        {1'000'000, u"1M"_s},
        {2'500'000, u"2"_s + d + u"5M"_s},
        {512'000'000, u"512M"_s},
        {4'700'000'000, u"4"_s + d + u"7G"_s},
        {99'999'999'999, u"100G"_s},
        {100'000'000'000, u"> 99G"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShortFileSize(c.bytes), c.text) << c.bytes;
}

TEST(FilePlaceholders, byteCount_separatorsAndEmptyForZero)
{
    EXPECT_EQ(ByteCountText(1'234'567), CountLocale().toString(qint64(1'234'567)));
    // Zero bytes give an empty text here, unlike the short size, which says "0B".
    EXPECT_EQ(ByteCountText(0), QString());
}

TEST(FilePlaceholders, names_onlyTheLastExtensionIsRemoved)
{
    FileFacts f = beach();
    f.path = u"/Docs/archive.tar.gz"_s;
    EXPECT_EQ(fill(u"%name%|%type%"_s, f), u"archive.tar|GZ"_s);
    // Without a dot the whole name is %name% and %type% is empty, so the "|" of the template
    // stands at the end.
    f.path = u"/Docs/README"_s;
    EXPECT_EQ(fill(u"%name%|%type%"_s, f), u"README|"_s);
}

TEST(FilePlaceholders, caseOfPlaceholders_linkAndFoldExactOnly)
{
    // The other placeholders are found in upper, lower or mixed case. %link% and %fold% must be in
    // small letters; otherwise they stay in the text as they are.
    EXPECT_EQ(fill(u"%NAME%.%Type% %STRUC/% %LINK% %Fold%"_s, beach()),
              u"beach.JPG Docs/Photos/2020 %LINK% %Fold%"_s);
}

TEST(FilePlaceholders, dateInTheDateFormatSetting)
{
    FilePlaceholderContext c = context();
    // "mm" is the month in this setting. In Qt's own date formats it means minutes, which would
    // give 30 for this file.
    c.dateFormat = u"yyyy-mm-dd"_s;
    EXPECT_EQ(FillFilePlaceholders(u"%date%"_s, beach(), c), u"2020-07-04"_s);
}

TEST(FilePlaceholders, valuesAreNotReadAsPlaceholders)
{
    FileFacts f = beach();
    // The file name itself looks like two placeholders. The template is read once and inserted
    // values are not searched again; %SIZE% is merely the extension in capitals.
    f.path = u"/Docs/%link%.%size%"_s;
    EXPECT_EQ(fill(u"%name%|%type%"_s, f), u"%link%|%SIZE%"_s);
}

TEST(FilePlaceholders, structure_withoutClosingPercentStays)
{
    EXPECT_EQ(fill(u"%struc>%|%struc end"_s, beach()), u"Docs>Photos>2020|%struc end"_s);
    // In "%%" the first sign closes one structure and the second opens the next, so the two
    // results stand side by side.
    EXPECT_EQ(fill(u"%struc+%%struc+%"_s, beach()), u"Docs+Photos+2020Docs+Photos+2020"_s);
}

TEST(FilePlaceholders, links_compactWithBlankMarkers)
{
    FileFacts f = beach();
    // In a link the data folder is shortened to %data% and each blank becomes U+00B0, so that the
    // link has no gaps. %path% is meant for reading and keeps the full path with real blanks.
    f.path = u"/opt/Folivo/Data/My Photos/beach day.jpg"_s;
    EXPECT_EQ(fill(u"%link% %fold% %path%"_s, f),
              u"file:%data%My\u00B0Photos/beach\u00B0day.jpg file:%data%My\u00B0Photos/ /opt/Folivo/Data/My Photos/"_s);
}

TEST(FilePlaceholders, insertedLink_defaultTemplateFilledWithLineBreaks)
{
    // The template is stored with 0x7F for its line breaks; the text for the editor gets "\n"
    // instead. A U+00B0 written in the template itself is passed on unchanged.
    const QString templ = u"%link%"_s + kDel + u"^{%date%\t^\u00B0%size%}"_s + kDel;
    EXPECT_EQ(InsertedLinkText(templ, beach(), context()),
              u"file:/Docs/Photos/2020/beach.jpg\n^{04.07.2020\t^\u00B0"_s + u"1"_s + decimal() + u"5K}\n"_s);
}

TEST(FilePlaceholders, insertedLink_templateWithoutLinkGivesTheBareLink)
{
    // Only %link% counts: %fold% is not enough, and then the rest of the template is dropped as
    // well.
    EXPECT_EQ(InsertedLinkText(u"%name% %fold%"_s, beach(), context()), u"file:/Docs/Photos/2020/beach.jpg"_s);
    EXPECT_EQ(InsertedLinkText(QString(), beach(), context()), u"file:/Docs/Photos/2020/beach.jpg"_s);
}

TEST(FilePlaceholders, fileNote_defaultTemplateFromAReadFolder)
{
    FilePlaceholderContext c = context();
    // The structure begins with the name of the folder being read, so the expected text has "Docs
    // - Photos - 2020" without "home" and "ann".
    c.readFolder = u"/home/ann/Docs/"_s;
    FileFacts f = beach();
    f.path = u"/home/ann/Docs/Photos/2020/beach.jpg"_s;
    const QString templ = u"%name%"_s + kDel + u"%type% - %struc - % <F> *%date% |**|"_s + kDel + kDel + u"l_"_s +
                          kDel + kDel + u"%link%"_s + kDel + u"^{%date%\t^\u00B0%size%}"_s + kDel;
    const QString expected = u"beach"_s + kDel + u"JPG - Docs - Photos - 2020 <F> *04.07.2020 |**|"_s + kDel + kDel +
                             u"l_"_s + kDel + kDel + u"file:/home/ann/Docs/Photos/2020/beach.jpg"_s + kDel +
                             u"^{04.07.2020\t^\u00B0"_s + u"1"_s + decimal() + u"5K}"_s + kDel;
    // the template's last line break and the one that ends every note are one
    EXPECT_EQ(FileNoteLine(templ, f, c), expected);
}

TEST(FilePlaceholders, fileNote_linkAppendedDatesFirstAndTrailingBlanksGone)
{
    FilePlaceholderContext c = context();
    c.readFolder = u"/Docs/Photos/"_s;
    QStringList seen;
    // Keeps each text it is given, so the test can check afterwards how often it was called and
    // with what.
    const auto expand = [&seen](const QString &t) {
        seen.append(t);
        QString out = t;
        return out.replace(u"{{0}}"_s, u"7"_s);
    };
    // The template has no %link%, so the link is added at the end. %com% is removed because this
    // is a file read from a folder.
    EXPECT_EQ(FileNoteLine(u"{{0}} %struc/%%com% "_s, beach(), c, expand),
              u"7 Photos/2020 file:/Docs/Photos/2020/beach.jpg"_s + kDel);
    // Called once, with the untouched template: anything that looks like "{{0}}" in a file's name
    // is therefore not expanded.
    EXPECT_EQ(seen, QStringList{u"{{0}} %struc/%%com% "_s});
    // Blanks and line breaks at the very end shrink to the one closing 0x7F, while the blank
    // before the inner line break stays.
    EXPECT_EQ(FileNoteLine(u"%name% \r\n%link%  \r\n \t"_s, beach(), c),
              u"beach "_s + kDel + u"file:/Docs/Photos/2020/beach.jpg"_s + kDel);
}

TEST(FilePlaceholders, readFileFacts_fromTheDisk)
{
    TempFolder tmp;
    const QString path = tmp.file(u"note book.txt"_s);
    writeBytes(path, QByteArray(2560, 'x'));
    // A whole second, so that a file system which stores coarser times still gives back an equal
    // value.
    const QDateTime when(QDate(2025, 1, 31), QTime(12, 0));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    // Closed before the facts are read, so the later check compares what is on the disk.
    file.close();

    const FileFacts facts = ReadFileFacts(path);
    EXPECT_EQ(facts.path, path);
    EXPECT_EQ(facts.size, 2560);
    EXPECT_EQ(facts.modified, when);
    EXPECT_TRUE(facts.driveRoot.endsWith(u'/'));
    // Where the temporary folder is mounted differs between machines, so the root is checked only
    // for being the beginning of the path and ending in "/".
    EXPECT_TRUE(path.startsWith(facts.driveRoot));
    EXPECT_EQ(fill(u"%file% %size% %date%"_s, facts), u"note book.txt 2"_s + decimal() + u"6K 31.01.2025"_s);
}
