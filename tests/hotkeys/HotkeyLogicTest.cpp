// The stored form of shortcuts, the note of a note hotkey with its title and
// address rules, the browser rule, the terms of a search hotkey, the search
// filter rule, "HotKeys.ini" on disk and the note of "Hotkeys to a note".
#include "hotkeys/HotkeyCodes.h"
#include "hotkeys/HotkeyNotes.h"
#include "platform/Platform.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Stands for a line break inside a note, so a note of several lines stays one stored line.
const QString kDel = QString(QChar(0x7F));

// A missing or unreadable file gives empty bytes, so a check for content fails instead of stopping
// the test.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A code is the key number plus 8192 for Shift, 16384 for Ctrl and 32768 for Alt. Ctrl+Shift+Q is
// 16384 + 8192 + 81 = 24657. Each case is converted both ways, so neither direction can change
// alone and make stored shortcuts unreadable.
TEST(HotkeyCodes, storedNumbersKeepTheirDocumentedForm)
{
    struct Case {
        QKeyCombination combination;
        int code;
    };
    // The keypad adds no amount of its own but selects another key number: 5 on the keypad is
    // 0x65, while the digit 3 of the main row is 0x33. The way back must therefore restore the
    // keypad modifier.
    const Case cases[] = {
        {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Q), 16384 + 8192 + 0x51},
        {QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_P), 16384 + 32768 + 0x50},
        {QKeyCombination(Qt::AltModifier, Qt::Key_F4), 32768 + 0x73},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_3), 16384 + 0x33},
        {QKeyCombination(Qt::NoModifier, Qt::Key_Delete), 0x2E},
        {QKeyCombination(Qt::ShiftModifier, Qt::Key_F12), 8192 + 0x7B},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_Comma), 16384 + 0xBC},
        {QKeyCombination(Qt::KeypadModifier, Qt::Key_5), 0x65},
        {QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus), 16384 + 0x6B},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ShortcutCode(c.combination), c.code);
        const auto back = CombinationOfCode(c.code);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.combination);
    }
}

// Zero means "no shortcut" in both directions. A modifier without a key and a key number outside
// the table give no combination either, so a damaged entry cannot turn into a shortcut.
TEST(HotkeyCodes, unknownKeysAndZeroHaveNoShortcut)
{
    EXPECT_EQ(ShortcutCode(QKeyCombination(Qt::ControlModifier, Qt::Key_MediaPlay)), 0);
    EXPECT_FALSE(CombinationOfCode(0).has_value());
    EXPECT_FALSE(CombinationOfCode(16384).has_value()); // Ctrl without a key
    EXPECT_FALSE(CombinationOfCode(0xFF).has_value());
}

// For a global hotkey the key and the modifiers stay apart instead of being added to one number. A
// key without a number gives no hotkey at all.
TEST(HotkeyCodes, globalHotkeyOfACombination)
{
    const auto q = GlobalHotkeyOf(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Q));
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->virtualKey, 'Q');
    EXPECT_EQ(q->modifiers, HotkeyControl | HotkeyShift);
    const auto f3 = GlobalHotkeyOf(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F3));
    ASSERT_TRUE(f3.has_value());
    EXPECT_EQ(f3->virtualKey, 0x72);
    EXPECT_FALSE(GlobalHotkeyOf(QKeyCombination(Qt::AltModifier, Qt::Key_MediaNext)).has_value());
}

// The note is the template, then the copied text with its breaks turned into kDel and its trailing
// blanks and breaks removed, then a closing kDel. "\r\n" counts as one break. An address follows
// after two kDel.
TEST(HotkeyNoteLine, buildsTheNoteAsStored)
{
    struct Case {
        const char *what;
        QString templ;
        QString copied;
        QString address;
        QString note;
    };
    // The title rule needs a template that begins with kDel and a first line within the limit of
    // 20. "Title line" has 10 characters and moves in front of the template; the long first line
    // has 33 and stays behind it.
    const Case cases[] = {
        {"template, then the text", u"*16.12.2026 "_s, u"selected words"_s, {}, u"*16.12.2026 selected words"_s + kDel},
        {"line breaks of every kind", u"T "_s, u"one\r\ntwo\nthree\rfour"_s, {},
         u"T one"_s + kDel + u"two"_s + kDel + u"three"_s + kDel + u"four"_s + kDel},
        {"trailing blanks and breaks go", u"T "_s, u"text  \n\n  "_s, {}, u"T text"_s + kDel},
        {"the short first line is the title", kDel + u"<N>"_s, u"Title line\nbody"_s, {},
         u"Title line"_s + kDel + u"<N>body"_s + kDel},
        {"a first line longer than the limit stays", kDel + u"<N>"_s, u"A first line that is far too long\nbody"_s,
         {}, kDel + u"<N>A first line that is far too long"_s + kDel + u"body"_s + kDel},
        {"no title rule without the leading break", u"<N>"_s, u"Title\nbody"_s, {},
         u"<N>Title"_s + kDel + u"body"_s + kDel},
        {"the address after two line breaks", u"W "_s, u"quote  "_s, u"https://example.org/page"_s,
         u"W quote"_s + kDel + kDel + u"https://example.org/page"_s + kDel},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HotkeyNoteLine(c.templ, c.copied, c.address, 20), c.note);
    }
}

// A title matches if it contains one of the two names. Blanks around a name are dropped and case
// is ignored, so "QTWeb" finds "qtweb browser".
TEST(HotkeyNoteLine, browserTitles)
{
    EXPECT_TRUE(IsBrowserTitle(u"News of the day - Mozilla Firefox"_s, u" Mozilla Firefox "_s, u"QTWeb"_s));
    EXPECT_TRUE(IsBrowserTitle(u"page - qtweb browser"_s, u"Mozilla Firefox"_s, u"QTWeb"_s));
    EXPECT_FALSE(IsBrowserTitle(u"notes.txt - gedit"_s, u"Mozilla Firefox"_s, u"QTWeb"_s));
    EXPECT_FALSE(IsBrowserTitle(u"anything"_s, u""_s, u"  "_s)); // empty parts never match
}

// Empty pieces from leading, doubled or trailing delimiters are dropped. Of 25 terms the first 20
// remain, t0 to t19, and the rest is cut off without an error.
TEST(HotkeySearchTerms, splitsAtTheDelimiterUpToTwenty)
{
    EXPECT_EQ(HotkeySearchTerms(u"alpha¦beta¦gamma"_s, u"¦"_s), (QStringList{u"alpha"_s, u"beta"_s, u"gamma"_s}));
    EXPECT_EQ(HotkeySearchTerms(u"¦alpha¦¦beta¦"_s, u"¦"_s), (QStringList{u"alpha"_s, u"beta"_s}));
    QStringList many;
    for (int i = 0; i < 25; ++i)
        many << u"t"_s + QString::number(i);
    const QStringList terms = HotkeySearchTerms(many.join(u"¦"_s), u"¦"_s);
    EXPECT_EQ(terms.size(), 20);
    EXPECT_EQ(terms.last(), u"t19"_s);
}

// All conditions must hold together: a count above zero, an active filter and a text that is not
// one of the reserved names.
TEST(IsSearchFilter, onlyAnActiveFilterOfSearchTerms)
{
    EXPECT_TRUE(IsSearchFilter(u"alpha"_s, 3, true));
    EXPECT_FALSE(IsSearchFilter(u"alpha"_s, 0, true));
    EXPECT_FALSE(IsSearchFilter(u"alpha"_s, 3, false));
    // The other arguments are those of the accepted case, so the name alone causes the refusal.
    for (const QString &special : {u"manually"_s, u"Bookmarks"_s, u"Alarm"_s, u"Compare"_s})
        EXPECT_FALSE(IsSearchFilter(special, 3, true)) << special.toStdString();
}

// Row 5 is stored as 16384 + 75 = 16459. Row 12 keeps its 0 in the file, because a row without a
// shortcut is also a change and must be told from a row that is not listed.
TEST(HotKeysIni, changedRowsAreWrittenAndNoneDeletesTheFile)
{
    TempFolder folder;
    const QString path = folder.file(u"HotKeys.ini"_s);
    QString error;
    ASSERT_TRUE(WriteHotKeysIni(path, {{5, 16384 + 0x4B}, {12, 0}}, &error)) << error.toStdString();
    const QByteArray bytes = fileBytes(path);
    EXPECT_TRUE(bytes.contains("[Keys]")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("5=16459")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("12=0")) << bytes.constData();
    EXPECT_EQ(ReadHotKeysIni(path), (QMap<int, int>{{5, 16459}, {12, 0}}));

    // An empty map removes the file instead of leaving an empty section behind.
    ASSERT_TRUE(WriteHotKeysIni(path, {}, &error));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(ReadHotKeysIni(path).isEmpty());
    // no file and nothing changed: still fine
    EXPECT_TRUE(WriteHotKeysIni(path, {}, &error));
}

// Written as raw text, since WriteHotKeysIni() takes only whole numbers as keys and could not
// produce "abc". A key that is no number and a negative one are skipped without losing the valid
// row after them.
TEST(HotKeysIni, strayKeysAreIgnored)
{
    TempFolder folder;
    const QString path = folder.file(u"HotKeys.ini"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Keys]\nabc=5\n-3=7\n4=16459\n");
    // Closed before reading, so the buffered text is on disk.
    file.close();
    EXPECT_EQ(ReadHotKeysIni(path), (QMap<int, int>{{4, 16459}}));
}

// The leading blanks become tabs: five give one, nine give two. A heading gets a colon, and an
// empty heading becomes an empty line.
TEST(HotkeysNoteLine, listsEveryRow)
{
    const QList<HotkeyRow> rows{
        {u"Main menu"_s, true, {}, {}, {}},
        {u"     Stack"_s, true, {}, {}, {}},
        {u"         Save"_s, false, u"miSave"_s, u"Ctrl+S"_s, u"Ctrl+S"_s},
        {u"         Print"_s, false, u"miDrucken"_s, u"Ctrl+Shift+P"_s, u"Ctrl+P"_s},
        {QString(), true, {}, {}, {}},
        {u"Editor (Popup)"_s, true, {}, {}, {}},
        {u"         Cut"_s, false, u"miCut"_s, QString(), QString()},
    };
    // Print differs from its default, so it gets the arrow in front and the default in brackets;
    // Save matches and gets neither. Cut has no shortcut and ends at "=" without a blank. The
    // action names such as "miSave" do not appear.
    const QString expected = u"Hotkeys - 16.12.2026 - 09:00"_s + kDel + kDel + u"Main menu:"_s + kDel + u"\tStack:"_s
                             + kDel + u"\t\tSave = Ctrl+S"_s + kDel + u"--->\t\tPrint = Ctrl+Shift+P - (Ctrl+P)"_s + kDel
                             + kDel + u"Editor (Popup):"_s + kDel + u"\t\tCut ="_s + kDel;
    EXPECT_EQ(HotkeysNoteLine(rows, u"16.12.2026"_s, u"09:00"_s), expected);
}
