// Titles of other programs' windows read for the synchronization, and the file
// of a note handed to the viewer program.
#include "viewers/SyncTitle.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {

const QString kMarker = u"\u00B0"_s;

TEST(SyncTitleTest, fileNameOfATitle)
{
    struct Case {
        const char16_t *title;
        const char16_t *entry;
        const char16_t *expected;
    } cases[] = {
        {u"file name.mp3 - SMPlayer", u"- SMPlayer", u"file\u00B0name.mp3"},
        {u"foobar2000 [holiday song.mp3]", u"foobar2000", u"holiday\u00B0song.mp3"},
        {u"holiday video.mp4 - mpv", u"- mpv", u"holiday\u00B0video.mp4"},
        {u"  two  blanks.avi - VLC media player  ", u"- VLC media player", u"two\u00B0\u00B0blanks.avi"},
        {u"report.pdf \u2014 Okular", u"\u2014 Okular", u"report.pdf"},
        {u"a [b] c.jpg - IrfanView", u"- IrfanView", u"a\u00B0b\u00B0c.jpg"},
        // the title no longer names the program, or names only the program
        {u"Some other window", u"- mpv", u""},
        {u"- mpv", u"- mpv", u""},
        // a title with control characters: they count as blanks
        {u"line\nbreak.mp4\t- mpv", u"- mpv", u"line\u00B0break.mp4"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SyncTextFromTitle(QString::fromUtf16(c.title), QString::fromUtf16(c.entry), kMarker),
                  QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.title).toStdString();
    }
}

TEST(SyncTitleTest, globalSearchTextOfATitle)
{
    struct Case {
        const char16_t *title;
        const char16_t *entry;
        const char16_t *expected;
    } cases[] = {
        {u"file name.mp3 - SMPlayer", u"- SMPlayer", u"file\u00B0name.mp3"},
        {u"foobar2000 [holiday song.mp3]", u"foobar2000", u"holiday\u00B0song.mp3"},
        {u"clip.mp4 - MPV", u"- mpv", u"clip.mp4"}, // the entry is removed ignoring case
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GlobalSyncTextFromTitle(QString::fromUtf16(c.title), QString::fromUtf16(c.entry), kMarker),
                  QString::fromUtf16(c.expected));
    }
}

TEST(SyncTitleTest, windowOfAProgram)
{
    const QList<TopLevelWindow> windows{
        {11, u"Folivo 13.3 - Home"_s}, {12, u"song.mp3 - SMPlayer"_s}, {13, u"clip.mp4 - mpv"_s}};
    EXPECT_EQ(FindWindowByTitlePart(windows, u"- mpv"_s)->id, 13u);
    EXPECT_EQ(FindWindowByTitlePart(windows, u"SMPlayer"_s)->id, 12u);
    EXPECT_FALSE(FindWindowByTitlePart(windows, u"- MPV"_s)); // compared with its case
    EXPECT_FALSE(FindWindowByTitlePart(windows, QString()));
    // the topmost of two matching windows
    EXPECT_EQ(FindWindowByTitlePart({{5, u"a - mpv"_s}, {6, u"b - mpv"_s}}, u"- mpv"_s)->id, 5u);
    // only the first 255 characters of a title count
    const QString longTitle = QString(10000, u'x') + u" - mpv"_s;
    EXPECT_FALSE(FindWindowByTitlePart({{7, longTitle}}, u"- mpv"_s));
    EXPECT_EQ(WindowTitleText(longTitle).size(), 255);
    EXPECT_EQ(SyncTextFromTitle(longTitle, u"- mpv"_s, kMarker), QString());
    EXPECT_EQ(SyncProgramEntries(u"- SMPlayer*foobar2000**- mpv"_s),
              QStringList({u"- SMPlayer"_s, u"foobar2000"_s, u"- mpv"_s}));
}

TEST(SyncTitleTest, fileOfANoteForTheViewer)
{
    LinkFolders folders;
    folders.data = u"/d/"_s;
    folders.files = u"/pictures/"_s;
    folders.temp = u"/tmp/x/"_s;
    folders.program = u"/p/"_s;
    const LinkMarkers markers;
    const QString del = QString(QChar(0x7F));
    struct Case {
        QString note;
        QString expected;
    } cases[] = {
        {u"Trip"_s + del + u"file:%files%beach\u00B0day.jpg see also"_s + del, u"/pictures/beach day.jpg"_s},
        {u"FILE:/a/b.png"_s + del + u"file:/second.png"_s, u"/a/b.png"_s}, // the first, any case
        {u"Title\tfile:/x/y.mp4\tmore"_s, u"/x/y.mp4"_s},
        {u"no link here"_s, QString()},
        {u"empty file:  "_s, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ViewerFileOfNote(c.note, folders, markers), c.expected) << c.note.toStdString();
}

TEST(SyncTitleTest, extensionsAndArgumentsOfTheViewer)
{
    const QString vex = u".jpg*.bmp*.png*.mp4"_s;
    EXPECT_TRUE(ViewerTakesExtension(u"/a/B.JPG"_s, vex));
    EXPECT_TRUE(ViewerTakesExtension(u"/a/clip.mp4"_s, vex));
    EXPECT_FALSE(ViewerTakesExtension(u"/a/x.jp"_s, vex)); // a part of an entry is no entry
    EXPECT_FALSE(ViewerTakesExtension(u"/a/readme"_s, vex));
    EXPECT_FALSE(ViewerTakesExtension(u"/a/doc.pdf"_s, vex));
    // the path stays one argument, whatever it holds
    EXPECT_EQ(ViewerArguments(u"/a/my file; rm -rf ~.jpg"_s, u"/fs /one"_s),
              QStringList({u"/a/my file; rm -rf ~.jpg"_s, u"/fs"_s, u"/one"_s}));
    EXPECT_EQ(ViewerArguments(u"/a/b.png"_s, QString()), QStringList({u"/a/b.png"_s}));
}

} // namespace
