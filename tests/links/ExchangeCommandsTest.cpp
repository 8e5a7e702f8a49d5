// Export, import and print in the real main window: the files on disk byte for
// byte, the notes that come back, the questions (Group, overwrite), the folders
// remembered, errors and unreadable bytes, and printouts to PDF read back with
// pdftotext.
#include "links/ui/ExchangeCommands.h"

#include "notes/ui/NotesListCommands.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// 0x7F is how a stored note marks a line break: the exports below turn each one into CR LF.
const QString kDel = QString(QChar(0x7F));

// Works on a copy because replace() changes the string it is called on. N("b|") gives "b" followed
// by 0x7F, so a note that needs a real "|" cannot be written through this helper.
QString N(const QString &text) { return QString(text).replace(u'|', kDel); }

class ExchangeCommandsTest : public ::testing::Test {
protected:
    // Writes the stack and the list of stacks first and starts the window afterwards, so that it
    // opens with these notes. A test that needs other files at the start must write them before
    // calling this.
    TForm1 &start(const QStringList &notes)
    {
        h.notFirstRun();
        QStringList stored;
        for (const QString &n : notes)
            stored << N(n);
        h.writeStack(u"Home"_s, stored);
        // The fields of a list line are divided by 0x7F: the name, an empty field and the number
        // of notes. Three notes give "Home", 0x7F, 0x7F, "3", and the number has to agree with the
        // stack file written above.
        writeBytes(h.data() + u"Stacks.fvl"_s, stackBytes({u"Home"_s + kDel + kDel + QString::number(notes.size())}));
        TForm1 &f = h.start();
        // Qt matches a window's shortcuts only while that window is active, which the key press in
        // the print test depends on.
        QApplication::setActiveWindow(&f);
        // Drops whatever was recorded during the start, so the tests can compare whole lists of
        // questions and count from zero.
        h.dialogs.clear();
        return f;
    }
    // gtest allows ASSERT_ only in functions that return void. A failure here leaves just this
    // helper, and the calling test runs on.
    void groupOn()
    {
        h.form->trigger(u"miGruppe"_s);
        ASSERT_TRUE(h.form->filter.group);
    }
    QString file(const QString &name) const { return h.folder.file(name); }

    MainWindowHarness h;
};

TEST_F(ExchangeCommandsTest, exportGroup_threeNotes_givesTheSeparatorFile_andImportBringsThemBackLastFirst)
{
    TForm1 &f = start({u"Gr\u00FC\u00DFe|second line|"_s, u"b|"_s, u"c|"_s});
    groupOn();
    const QString path = h.folder.path() + u"out/three.txt"_s;
    QDir().mkpath(h.folder.path() + u"out"_s);
    // Answers and file choices are queued before the command runs, because trigger() goes through
    // its questions before it returns.
    h.dialogs.answer(u"1"_s); // Export all notes?
    h.dialogs.chooseFile(path);
    ASSERT_TRUE(f.trigger(u"extDateiANSI1"_s));
    // The whole list is compared, so this also proves that no overwrite question came: the folder
    // "out" is new and holds no three.txt.
    EXPECT_EQ(h.dialogs.texts(), QStringList(u"Warning: option  'Group'  is enabled !\r\n\r\nExport  A L L  notes in filter/stack ?"_s));
    // One byte per character: FC and DF are the two letters outside ASCII. Each 0x7F became CR LF,
    // and a "~" line stands between the notes but not after the last. The literal is split before
    // "e" because a hex escape takes in every hex digit that follows, which would make it \xDFe.
    EXPECT_EQ(readBytes(path), QByteArray("Gr\xFC\xDF" "e\r\nsecond line\r\n~\r\nb\r\n~\r\nc\r\n"));
    // The export itself switches Group off, so the next export would write a single note again.
    EXPECT_FALSE(f.filter.group);
    // The folder is remembered with its final "/" and without the file name, ready to be put
    // before "*.txt" the next time.
    EXPECT_EQ(f.settings.text(u"Local"_s, u"exp"_s), h.folder.path() + u"out/"_s);
    ASSERT_EQ(h.dialogs.fileChoices.size(), 1);
    EXPECT_EQ(h.dialogs.fileChoices[0].title, u"Export to"_s);
    // Nothing was exported before, so the dialog opens in the harness's home folder, with the
    // pattern in place of a file name.
    EXPECT_EQ(h.dialogs.fileChoices[0].initialPath, h.home() + u"*.txt"_s);

    h.dialogs.chooseFile(path);
    ASSERT_TRUE(f.trigger(u"extDateiUnicode1"_s));
    // Each note read goes to the top of the stack, so file order 1, 2, 3 ends up as 3, 2, 1. The
    // imported notes have no closing 0x7F although the exported ones had: the line break before a
    // "~" and the one at the file's end belong to the file format.
    EXPECT_EQ(f.stack.NoteLines.mid(0, 3), QStringList({u"c"_s, u"b"_s, N(u"Gr\u00FC\u00DFe|second line"_s)}));
    EXPECT_EQ(h.titles().first(), u"c"_s);
    // Three notes from the start and three imported ones: an import adds to the stack and replaces
    // nothing.
    EXPECT_EQ(f.stack.count(), 6);
    EXPECT_TRUE(f.stack.modified);
    // Import and export remember their folders under separate keys, "imp" and "exp".
    EXPECT_EQ(f.settings.text(u"Local"_s, u"imp"_s), h.folder.path() + u"out/"_s);
    EXPECT_EQ(h.dialogs.fileChoices.last().title, u"Import from"_s);
    // the import starts in its own folder, the program folder so far
    EXPECT_EQ(h.dialogs.fileChoices.last().initialPath, h.home() + u"*.txt"_s);
    h.dialogs.chooseFile(path);
    ASSERT_TRUE(f.trigger(u"extDateiUnicode1"_s));
    // Only now does the dialog start in "out", because the first import stored that folder when it
    // succeeded.
    EXPECT_EQ(h.dialogs.fileChoices.last().initialPath, h.folder.path() + u"out/*.txt"_s);
}

TEST_F(ExchangeCommandsTest, exportWithoutGroup_writesTheEditorsNote_asUnicodeAndAscii)
{
    TForm1 &f = start({u"caf\u00E9|bar|"_s, u"other|"_s});
    const QString unicode = file(u"note-u.txt"_s);
    h.dialogs.chooseFile(unicode);
    ASSERT_TRUE(f.trigger(u"extDatreiUnicode1"_s));
    // The length is passed because the text is full of zero bytes and would otherwise end at the
    // first. Two bytes of byte order mark and 11 characters of two bytes each, low byte first,
    // make 24. The literal is split before "c", which is a hex digit too.
    EXPECT_EQ(readBytes(unicode), QByteArray("\xFF\xFE" "c\0a\0f\0\xE9\0\r\0\n\0b\0a\0r\0\r\0\n\0", 24));
    const QString ascii = file(u"note-a.txt"_s);
    h.dialogs.chooseFile(ascii);
    ASSERT_TRUE(f.trigger(u"extDateiDOS1"_s));
    // Code page 850 has the accented letter at 0x82, where the Unicode file above has E9 00.
    EXPECT_EQ(readBytes(ascii), QByteArray("caf\x82\r\nbar\r\n"));
    // Group is off and both files are new, so neither export had a reason to ask.
    EXPECT_TRUE(h.dialogs.texts().isEmpty());

    // and the ASCII import reads code page 850 back
    h.dialogs.chooseFile(ascii);
    ASSERT_TRUE(f.trigger(u"extDateiDOS2"_s));
    // The note comes back without its closing 0x7F, as in the group test.
    EXPECT_EQ(f.stack.NoteLines.first(), N(u"caf\u00E9|bar"_s));
}

TEST_F(ExchangeCommandsTest, exportOverAnExistingFile_asksFirst)
{
    TForm1 &f = start({u"new text|"_s});
    const QString path = file(u"old.txt"_s);
    writeBytes(path, "old");
    h.dialogs.chooseFile(path);
    // The file choice is only the path. The overwrite question comes from the program afterwards
    // and takes the next queued answer: "2" leaves the file alone, "1" further down replaces it.
    h.dialogs.answer(u"2"_s);
    ASSERT_TRUE(f.trigger(u"extDateiANSI1"_s));
    EXPECT_EQ(h.dialogs.texts(), QStringList(u"File  '"_s + path + u"'  already exists !\r\n\r\nOverwrite ?"_s));
    EXPECT_EQ(readBytes(path), QByteArray("old"));
    // The choice has to be queued again, since the refused export used up the first one.
    h.dialogs.chooseFile(path);
    h.dialogs.answer(u"1"_s);
    ASSERT_TRUE(f.trigger(u"extDateiANSI1"_s));
    EXPECT_EQ(readBytes(path), QByteArray("new text\r\n"));
}

TEST_F(ExchangeCommandsTest, exportThatCannotBeWritten_showsTheSystemsError_andKeepsTheFolder)
{
    TForm1 &f = start({u"a|"_s});
    // The parent folders do not exist, so opening the file for writing fails whatever rights the
    // user has.
    h.dialogs.chooseFile(h.folder.path() + u"missing/folder/out.txt"_s);
    ASSERT_TRUE(f.trigger(u"extDateiANSI1"_s));
    // Kind 2 is how the harness records this error, and the failed import further down arrives the
    // same way. The wording comes from the system, so only its presence is checked.
    EXPECT_EQ(h.dialogs.lastKind(), 2);
    EXPECT_FALSE(h.dialogs.lastText().isEmpty());
    // Both an empty setting and the home folder will do. What matters is that the folder of a
    // failed export is not remembered.
    EXPECT_TRUE(f.settings.text(u"Local"_s, u"exp"_s).isEmpty() || f.settings.text(u"Local"_s, u"exp"_s) == h.home());
}

TEST_F(ExchangeCommandsTest, importTextWithoutSeparator_isOneNote)
{
    TForm1 &f = start({u"old|"_s});
    const QString path = file(u"plain.txt"_s);
    // A separator is a line holding a single "~". The "~~" line stays in the note as ordinary
    // text, so the whole file becomes one note.
    writeBytes(path, "line one\r\nline two\r\n~~\r\nline four\r\n");
    h.dialogs.chooseFile(path);
    ASSERT_TRUE(f.trigger(u"extDateiUnicode1"_s));
    // The file's last CR LF is dropped, while the note already in the stack keeps its closing
    // 0x7F.
    EXPECT_EQ(f.stack.NoteLines, QStringList({N(u"line one|line two|~~|line four"_s), N(u"old|"_s)}));
}

TEST_F(ExchangeCommandsTest, importDataFileOf100Lines_gives100Notes_lastLineFirst_inTheFilter)
{
    TForm1 &f = start({u"old|"_s, u"kept|"_s});
    // a manual filter is on: the new notes are in it
    f.stack.FilterFlags = "01";
    // The filter is built by hand: one flag per note in stack order, so "01" hides "old" and shows
    // "kept", then the filter text, the switch and the menu item. The list is filled last because
    // it depends on the flags.
    f.filter.FilterText = u"manually"_s;
    f.filter.filterOn = true;
    f.action(u"miFilter"_s)->setChecked(true);
    f.notesListCommands->FillNotesList(1);
    QByteArray bytes;
    for (int i = 1; i <= 100; ++i)
        bytes += "row " + QByteArray::number(i) + ";x\r\n";
    const QString path = file(u"data.csv"_s);
    // Every line of a data file is a note of its own, so no "~" is needed and the ";" stays in the
    // text.
    writeBytes(path, bytes);
    h.dialogs.chooseFile(path);
    ASSERT_TRUE(f.trigger(u"DatafileUnicodeANSI1"_s));
    ASSERT_EQ(f.stack.count(), 102);
    EXPECT_EQ(f.stack.NoteLines.first(), u"row 100;x"_s);
    EXPECT_EQ(f.stack.NoteLines.at(99), u"row 1;x"_s);
    // The new flags are put in front, just like the new notes. If only one of the two grew, each
    // later flag would belong to the wrong note.
    EXPECT_EQ(f.stack.FilterFlags, QByteArray(100, '1') + "01");
    // 100 imported notes and "kept" are listed; "old" is still hidden, which is why this is one
    // less than the 102 in the stack.
    EXPECT_EQ(h.titles().size(), 101);
    EXPECT_EQ(h.titles().first(), u"row 100;x"_s);
    EXPECT_EQ(h.dialogs.fileChoices.last().initialPath, h.home() + u"*.csv"_s);
    EXPECT_EQ(h.dialogs.fileChoices.last().defaultSuffix, u"csv"_s);
}

TEST_F(ExchangeCommandsTest, importWithUnreadableBytes_importsTheRest_andSaysSo)
{
    TForm1 &f = start({u"old|"_s});
    const QString path = file(u"broken.csv"_s);
    // The zero byte would end a plain C string, so the length is given: 5 + 6 + 7 = 18 bytes.
    writeBytes(path, QByteArray("one\r\nt\0wo\r\nthree\r\n", 18));
    h.dialogs.chooseFile(path);
    ASSERT_TRUE(f.trigger(u"DatafileUnicodeANSI1"_s));
    // Just the zero byte is left out. The rest of its line is kept and gives "two".
    EXPECT_EQ(f.stack.NoteLines.mid(0, 3), QStringList({u"three"_s, u"two"_s, u"one"_s}));
    // Kind 1 here, against 2 for an operation that failed: the import went through and the message
    // only reports the loss.
    EXPECT_EQ(h.dialogs.lastKind(), 1);
    EXPECT_TRUE(h.dialogs.lastText().startsWith(u"1  byte(s) of the file could not be read"_s)) << qPrintable(h.dialogs.lastText());
}

TEST_F(ExchangeCommandsTest, importOfAFileThatCannotBeRead_changesNothing)
{
    TForm1 &f = start({u"old|"_s});
    h.dialogs.chooseFile(file(u"does-not-exist.txt"_s));
    ASSERT_TRUE(f.trigger(u"extDateiUnicode1"_s));
    EXPECT_EQ(h.dialogs.lastKind(), 2);
    EXPECT_EQ(f.stack.NoteLines, QStringList(N(u"old|"_s)));
    // A failed import must not mark the stack as changed.
    EXPECT_FALSE(f.stack.modified);
}

// ------------------------------------------------------------------ printing

class PrintTest : public ExchangeCommandsTest {
protected:
    // Prints to a PDF file on A4 without margins instead of the preview and
    // the print dialog; the text as pdftotext gives it.
    void printToPdf(const QString &pdf)
    {
        // The lambda runs later, from inside the print command, so it holds its own copy of the
        // path. Through "this" it counts the printouts.
        h.form->exchangeCommands->previewAndPrint = [pdf, this](QPrinter &printer, const std::function<void(QPrinter *)> &paint) {
            // Format, file name, page size and margins have to be set before paint() starts
            // drawing. Without margins, the positions and line counts in the tests are measured
            // from the edge of the sheet.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageMargins(QMarginsF(0, 0, 0, 0));
            paint(&printer);
            ++printed;
            return true;
        };
    }
    // An empty result means that the tool is missing or gave no output. The callers assert on it
    // first, so such a failure is not taken for an empty printout.
    static QString pdftotext(const QStringList &arguments)
    {
        const QString program = QStandardPaths::findExecutable(u"pdftotext"_s);
        if (program.isEmpty())
            return QString();
        QProcess p;
        p.start(program, arguments);
        // Waits for the end of the process, as the output could be incomplete before that; after
        // 60 seconds the test goes on with what there is.
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    int printed = 0;
};

TEST_F(PrintTest, ctrlAltP_printsTheNote_headerTitleAndText)
{
    TForm1 &f = start({u"Shopping|milk and honey|bread|"_s, u"other|"_s});
    const QString pdf = file(u"note.pdf"_s);
    printToPdf(pdf);
    h.dialogs.answer(u"My list"_s);
    f.VST1->setFocus();
    QTest::keyClick(f.VST1, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    // Stops here when the shortcut did not reach the print command, since there would be no PDF to
    // read.
    ASSERT_EQ(printed, 1);
    ASSERT_EQ(h.dialogs.shown.size(), 1);
    EXPECT_EQ(h.dialogs.shown[0].kind, 9);
    EXPECT_EQ(h.dialogs.shown[0].text, u"Title for the printout ?"_s);
    // The suggested title is the name of the open stack.
    EXPECT_EQ(h.dialogs.shown[0].defaultText, u"Home"_s);

    const QString text = pdftotext({u"-layout"_s, pdf, u"-"_s});
    ASSERT_FALSE(text.isEmpty()) << "pdftotext is missing or failed";
    const QStringList lines = text.split(u'\n');
    ASSERT_GE(lines.size(), 4);
    // pdftotext puts the page header on the first line: program name on the left, title in the
    // middle, page number at the right end.
    EXPECT_TRUE(lines[0].trimmed().startsWith(u"Folivo"_s)) << qPrintable(lines[0]);
    EXPECT_TRUE(lines[0].contains(u"My list"_s));
    EXPECT_TRUE(lines[0].trimmed().endsWith(u" - 1"_s));
    EXPECT_TRUE(text.contains(u"Shopping"_s));
    EXPECT_TRUE(text.contains(u"milk and honey"_s));
    EXPECT_TRUE(text.contains(u"bread"_s));
    EXPECT_FALSE(text.contains(u"other"_s));
    // pdftotext closes each page with a form feed, so one form feed means one page.
    EXPECT_EQ(text.count(u'\f'), 1);
}

TEST_F(PrintTest, title_isCentredWhateverItsLength)
{
    TForm1 &f = start({u"text|"_s});
    for (const QString &title : {u"X"_s, u"Medium title"_s, u"A much longer title for the printout of this whole stack"_s}) {
        SCOPED_TRACE(title.toStdString());
        const QString pdf = file(u"title.pdf"_s);
        printToPdf(pdf);
        h.dialogs.answer(title);
        ASSERT_TRUE(f.trigger(u"miDrucken"_s));
        // With -bbox the tool gives every word with the corners of its box, which allows the
        // title's position to be measured.
        const QString html = pdftotext({u"-bbox"_s, pdf, u"-"_s});
        ASSERT_FALSE(html.isEmpty()) << "pdftotext is missing or failed";
        // the words of the title on the header line, in points
        double left = 1e9, right = -1e9;
        // The boxes are per word, so the title is cut at its blanks and its extent put together
        // again from the matching words.
        const QStringList words = title.split(u' ');
        static const QRegularExpression word(
            uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"_s);
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            // The limit of 70 points from the top keeps the search to the header line. Words there
            // that are not in the title, such as the program name, are passed over.
            if (m.captured(2).toDouble() < 70 && words.contains(m.captured(4))) {
                left = qMin(left, m.captured(1).toDouble());
                right = qMax(right, m.captured(3).toDouble());
            }
        }
        // If no word matched, left is still 1e9 and right -1e9, and the test stops before
        // averaging them.
        ASSERT_LT(left, right);
        // centred between 20 mm and 200 mm: 110 mm = 311.8 pt
        EXPECT_NEAR((left + right) / 2, 110 / 25.4 * 72, 2.0);
    }
}

TEST_F(PrintTest, groupOfTwoNotesOf200Lines_breaksPages_andDrawsTheNotesApart)
{
    QString a, b;
    for (int i = 1; i <= 200; ++i) {
        a += u"alpha line "_s + QString::number(i) + u'|';
        b += u"beta line "_s + QString::number(i) + u'|';
    }
    TForm1 &f = start({a, b, u"not listed|"_s});
    // One flag per note: the first two are in the filter, the third is not and must be missing
    // from the printout.
    f.stack.FilterFlags = "110";
    f.filter.FilterText = u"manually"_s;
    f.filter.filterOn = true;
    f.action(u"miFilter"_s)->setChecked(true);
    f.notesListCommands->FillNotesList(0);
    groupOn();
    const QString pdf = file(u"group.pdf"_s);
    printToPdf(pdf);
    // The order counts: the first answer goes to the Group question, the second to the title.
    h.dialogs.answer(u"1"_s);
    h.dialogs.answer(u"Both"_s);
    ASSERT_TRUE(f.trigger(u"miDrucken"_s));
    EXPECT_EQ(h.dialogs.shown[0].text, u"Warning: option  'Group'  is enabled !\r\n\r\nPrint  A L L  notes in filter/stack ?"_s);
    EXPECT_FALSE(f.filter.group);

    const QString text = pdftotext({u"-layout"_s, pdf, u"-"_s});
    ASSERT_FALSE(text.isEmpty()) << "pdftotext is missing or failed";
    // 62 lines a page: alpha fills three pages and 14 lines of the fourth; beta
    // starts 120 below the last of them and takes 46 more lines there, then 62,
    // 62 and 30: seven pages
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 7);
    // The page number runs on across the notes and does not start again with the second one.
    for (int p = 0; p < 7; ++p)
        EXPECT_TRUE(pages[p].contains(u" - "_s + QString::number(p + 1))) << p;
    EXPECT_TRUE(pages[0].contains(u"alpha line 62\n"_s));
    EXPECT_TRUE(pages[1].contains(u"alpha line 63\n"_s));
    EXPECT_TRUE(pages[3].contains(u"alpha line 200\n"_s));
    EXPECT_TRUE(pages[3].contains(u"beta line 46\n"_s));
    EXPECT_TRUE(pages[4].contains(u"beta line 47\n"_s));
    EXPECT_TRUE(pages[6].contains(u"beta line 200\n"_s));
    EXPECT_FALSE(text.contains(u"not listed"_s));
    for (int i = 1; i <= 200; ++i) {
        // ASSERT rather than EXPECT, so a lost page is reported by its first missing line and not
        // by dozens.
        ASSERT_TRUE(text.contains(u"alpha line "_s + QString::number(i) + u'\n')) << i;
        ASSERT_TRUE(text.contains(u"beta line "_s + QString::number(i) + u'\n')) << i;
    }
}

TEST_F(PrintTest, cancelledTitle_printsNothing)
{
    TForm1 &f = start({u"text|"_s});
    printToPdf(file(u"none.pdf"_s));
    h.dialogs.answer(kCancelledInput);
    ASSERT_TRUE(f.trigger(u"miDrucken"_s));
    // Cancelling the title ends the command before the replaced print function is called, so
    // neither the count nor the file changes.
    EXPECT_EQ(printed, 0);
    EXPECT_FALSE(QFile::exists(file(u"none.pdf"_s)));
}

} // namespace
