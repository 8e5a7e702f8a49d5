/*
 * Moves notes between the stack or editor and the outside: text export, text and data import, and
 * printing. Exports and printouts take listedNotes when Group is on and editorNote otherwise; an
 * import decodes the file, splits it and puts the notes at the top of the stack. Export and import
 * store the editor first, so that the stack is current before it is read or shifted. The last
 * folders are kept in the settings under separate keys, and one printer object serves both setup
 * and printing.
 */
#include "links/ui/ExchangeCommands.h"

#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "links/ui/PrintPainter.h"
#include "notes/NotesListModel.h"
#include "platform/Platform.h"
#include "store/StackFile.h"
#include "store/ui/VisitsCommands.h"
#include "workbench/EditorPort.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"

#include "dialogs/NumberFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

const QString kLocal = u"Local"_s;
const QString kOverwrite = u"File  '%s'  already exists !\r\n\r\nOverwrite ?"_s;
const QString kTextFilter = u"Text-files (*.txt)|*.txt|all files (*.*) | *.*"_s;
const QString kDataFilter = u"Data-files (*.csv)|*.csv|all files (*.*) | *.*"_s;
const QString kUnreadable
    = u"%s  byte(s) of the file could not be read as text and were left out or replaced.\r\n\r\nEverything else was imported."_s;

// The preview requests its pages through paintRequested, possibly several times, so paint must be
// able to start over and give the same pages. The result is true only when the dialog was
// accepted.
bool previewThenPrint(QPrinter &printer, const std::function<void(QPrinter *)> &paint)
{
    QPrintPreviewDialog preview(&printer);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
    // the preview's "Print" opens the system's print dialog and prints
    return preview.exec() == QDialog::Accepted;
}

} // namespace

ExchangeCommands::ExchangeCommands(Workbench &workbench, VisitsCommands &visits)
    : QObject(&workbench), previewAndPrint(previewThenPrint), f(workbench), m_visits(visits)
{
}

// Defined here, where QPrinter is a complete type, so that the owned printer can be deleted.
ExchangeCommands::~ExchangeCommands() = default;

void ExchangeCommands::registerCommands()
{
    CommandTable &t = f.commands;
    t.add({u"extDatreiUnicode1"_s, tr("Text file (&Unicode)"), QKeySequence(), tr("Export to a Unicode text file"), 0},
          [this] { exportClick(ExportEncoding::Unicode); });
    t.add({u"extDateiANSI1"_s, tr("Text file (&ANSI)"), QKeySequence(), tr("Export to an ANSI text file"), 0},
          [this] { exportClick(ExportEncoding::Ansi); });
    t.add({u"extDateiDOS1"_s, tr("Text file (A&SCII)"), QKeySequence(), tr("Export to an ASCII (DOS) text file"), 0},
          [this] { exportClick(ExportEncoding::Oem); });
    // The first flag of importClick selects one note per line instead of splitting at separators,
    // the second selects code page 850 for single-byte files.
    t.add({u"extDateiUnicode1"_s, tr("Text file (&Unicode, ANSI)"), QKeySequence(),
           tr("Import a text file, split into notes at separator lines"), 0},
          [this] { importClick(false, false); });
    t.add({u"extDateiDOS2"_s, tr("Text file (A&SCII)"), QKeySequence(),
           tr("Import an ASCII (DOS) text file, split into notes at separator lines"), 0},
          [this] { importClick(false, true); });
    t.add({u"DatafileUnicodeANSI1"_s, tr("&Data file (Unicode, ANSI)"), QKeySequence(),
           tr("Import a data file, one note per line"), 0},
          [this] { importClick(true, false); });
    t.add({u"DatafileASCII1"_s, tr("Data file (ASCII)"), QKeySequence(),
           tr("Import an ASCII (DOS) data file, one note per line"), 0},
          [this] { importClick(true, true); });
    t.add({u"miDrucken"_s, tr("Print"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P),
           tr("Print the note or, with Group, all listed notes"), 0},
          [this] { miDruckenClick(); });
    t.alias(u"ToolButton65"_s, u"miDrucken"_s);
    // The lookup finds the action only because the command was added above.
    f.action(u"miDrucken"_s)->setIcon(QIcon::fromTheme(u"document-print"_s));
    t.add({u"miPrintSetup"_s, tr("Printer set&up"), QKeySequence(), tr("Printer setup"), 0},
          [this] { miPrintSetupClick(); });
}

QPrinter &ExchangeCommands::printer()
{
    // Created at first use and then kept, so that choices made in the printer setup reach later
    // printouts.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageOrientation(QPageLayout::Portrait);
    }
    return *m_printer;
}

QString ExchangeCommands::folderOf(const QString &key) const
{
    QString folder = f.settings.text(kLocal, key);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = f.settings.ProgramFolder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

void ExchangeCommands::storeFolder(const QString &key, const QString &filePath)
{
    f.settings.setText(kLocal, key, QFileInfo(filePath).absolutePath() + u'/');
}

QStringList ExchangeCommands::listedNotes() const
{
    QStringList notes;
    const QList<int> &rows = f.notesModel->rows();
    notes.reserve(rows.size());
    // The rows are indexes into NoteLines, so the result follows the order of the list and the
    // model must match the stack.
    for (int note : rows)
        notes << f.stack.NoteLines.at(note);
    return notes;
}

QString ExchangeCommands::editorNote() const
{
    QString text = f.TnTRichEditURL1->text();
    // The editor separates lines with a line feed, the stack with kNoteBreak; after this the text
    // has the same form as the notes from listedNotes.
    text.replace(u'\n', kNoteBreak);
    return text;
}

void ExchangeCommands::exportClick(ExportEncoding encoding)
{
    const bool group = f.filter.group;
    if (group && ShowDialog(kWarningYesNo, kGroupWarning + kGroupExport, u"1"_s) != u"1"_s)
        return;
    f.noteEditor().storeEditor();
    const QString path = ChooseSaveFile({tr("Export to"), folderOf(u"exp"_s) + u"*.txt"_s, u"txt"_s, kTextFilter});
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path) && ShowDialog(kConfirmation, FormatMessage(kOverwrite, path), u"1"_s) != u"1"_s)
        return;
    QString error;
    bool written = false;
    {
        WaitCursor wait;
        const QStringList notes = group ? listedNotes() : QStringList(editorNote());
        const QString separator = f.settings.text(u"Global"_s, u"dlm"_s);
        written = WriteExport(path, notes, separator, encoding, &error);
        if (group)
            f.notesList().setGroup(false);
    }
    if (!written) {
        ShowDialog(kError, error);
        return;
    }
    // Reached only after a successful write, so a failed export does not change the remembered
    // folder.
    storeFolder(u"exp"_s, path);
}

void ExchangeCommands::importClick(bool dataFile, bool oem)
{
    // Must happen before the insert: afterwards the edited note has a higher index, and storing by
    // the old one would hit another note.
    f.noteEditor().storeEditor();
    const QString path = dataFile
        ? ChooseOpenFile({tr("Import from"), folderOf(u"imp"_s) + u"*.csv"_s, u"csv"_s, kDataFilter})
        : ChooseOpenFile({tr("Import from"), folderOf(u"imp"_s) + u"*.txt"_s, u"txt"_s, kTextFilter});
    if (path.isEmpty())
        return;
    qsizetype unreadable = 0;
    {
        WaitCursor wait;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ShowDialog(kError, file.errorString());
            return;
        }
        const QByteArray bytes = file.readAll();
        // readAll also returns what it got before a failure, so the error is checked separately
        // and a partly read file is not imported.
        if (file.error() != QFileDevice::NoError) {
            ShowDialog(kError, file.errorString());
            return;
        }
        file.close();
        ImportedText read = DecodeImport(bytes, oem);
        unreadable = read.unreadableBytes;
        const QStringList notes
            = dataFile ? std::move(read.lines) : SplitImportedNotes(read.lines, f.settings.text(u"Global"_s, u"dlm"_s));
        if (notes.isEmpty()) { // an empty file: nothing to add
            storeFolder(u"imp"_s, path);
            return;
        }
        // each note goes to the top in file order, so the file's last note ends up first
        const bool flag = f.filter.filterOn;
        // The new list is built in one pass instead of by repeated inserts at the front. File
        // notes A, B, C and a stack holding X give C, B, A, X.
        QStringList lines;
        lines.reserve(notes.size() + f.stack.NoteLines.size());
        for (qsizetype i = notes.size() - 1; i >= 0; --i)
            lines << notes.at(i);
        lines += f.stack.NoteLines;
        f.stack.NoteLines = std::move(lines);
        // The flags run parallel to NoteLines, so each imported note gets one in front. All have
        // the same value, so their order does not matter.
        f.stack.FilterFlags.prepend(QByteArray(notes.size(), flag ? '1' : '0'));
        // One call shifts the visits by one note, so three imported notes need three calls.
        for (qsizetype i = 0; i < notes.size(); ++i)
            m_visits.ShiftVisitsForInsertAtTop(f.stack.fileStem());
        // The list is filled only after notes, flags and visits agree again.
        f.notesList().FillNotesList(0);
        f.TntStatusBar1->setPanel(StatusPanels::NoteCount, FormatCount(qint64(f.stack.count())));
        f.openStack().SetStackModified(true);
    }
    storeFolder(u"imp"_s, path);
    // The warning comes after the import is complete; the notes stay in the stack.
    if (unreadable > 0)
        ShowDialog(kWarning, FormatMessage(kUnreadable, FormatCount(qint64(unreadable))));
}

void ExchangeCommands::miDruckenClick()
{
    if (f.TnTRichEditURL1->hasFocus())
        f.noteEditor().storeEditor();
    const bool group = f.filter.group;
    if (group && ShowDialog(kWarningYesNo, kGroupWarning + kGroupPrint, u"1"_s) != u"1"_s)
        return;
    const QString title = ShowDialog(kInput, tr("Title for the printout ?"), f.stack.StackName);
    if (title == kCancelledInput)
        return;

    PrintJob job;
    job.jobTitle = u"Folivo"_s;
    job.title = title;
    job.date = QLocale().toString(f.clock().today(), QLocale::ShortFormat);
    job.notes = group ? listedNotes() : QStringList(editorNote());
    // Changes only the job's own copies; the notes in the stack keep kNoteBreak.
    for (QString &note : job.notes)
        note.replace(kNoteBreak, u"\r\n"_s);
    job.rulesBetweenNotes = group;
    const QString family = f.TnTRichEditURL1->font().family();

    QPrinter &p = printer();
    p.setDocName(u"Folivo"_s);
    // Set before each printout, because the setup dialog works on the same printer and can have
    // changed the orientation.
    p.setPageOrientation(QPageLayout::Portrait);
    // The lambda refers to job and family on this stack frame, so previewAndPrint must not keep it
    // beyond its return.
    const bool printed = previewAndPrint(p, [&](QPrinter *target) {
        WaitCursor wait;
        PaintPrintout(*target, job, family);
    });
    // Closing the preview without printing leaves Group on, so the same notes can be printed
    // again.
    if (printed && group)
        f.notesList().setGroup(false);
}

void ExchangeCommands::miPrintSetupClick()
{
    // Opening the setup first creates the printer; a later printout then uses this same object.
    QPageSetupDialog dialog(&printer(), &f);
    dialog.exec();
}

} // namespace folivo
