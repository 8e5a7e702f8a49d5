/*
 * Runs the list-editing commands: registers them in the workbench's command table and opens each
 * list file in a modal TForm7. A command first has the note editor store its text, then passes a
 * mode, a title and a path to EditList, which blocks until the window closes. The owners of most
 * lists are then told by a signal, whether or not anything was saved. The batch list differs: its
 * new line count arrives through the editor's onSaved callback and goes on through showBatchCount.
 */
#include "lists/ui/ListEditorCommands.h"

#include "dialogs/NumberFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "platform/Platform.h"
#include "workbench/Appearance.h"
#include "workbench/EditorPort.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {
const QString kWindow = u"Window"_s;
const QString kGlobal = u"Global"_s;
const QString kBatchRunning = u"'Folcopy.exe'  is running !\r\n\r\nPlease wait until the batch is finished ..."_s;
// the batch copier's process name
const QString kBatchCopier = u"folcopy"_s;
// the help topic of the list editor
constexpr int kHelpTopic = 12;
} // namespace

// The workbench is held by reference, so it has to outlive this object.
ListEditorCommands::ListEditorCommands(Workbench &workbench) : f(workbench) { }

// A count of 0 empties the indicator's text and disables "StartBatch". An action that is not found
// is skipped, but the signal is still emitted.
void ListEditorCommands::showBatchCount(int count)
{
    if (QAction *indicator = f.action(u"batchA"_s))
        indicator->setText(count > 0 ? FormatCount(qint64(count)) : QString());
    if (QAction *start = f.action(u"StartBatch"_s))
        start->setEnabled(count > 0);
    emit batchListEdited(count);
}

// The handlers capture this object, so it must live as long as the table can call them.
void ListEditorCommands::registerCommands()
{
    CommandTable &t = f.commands;
    // Every editor command sits on Shift+Alt plus a letter, for example Key_L gives Shift+Alt+L; a
    // new command needs a letter not yet used below.
    const auto key = [](Qt::Key k) { return QKeySequence(Qt::SHIFT | Qt::ALT | k); };
    t.add({u"EditQuickLinks1"_s, tr("Links"), key(Qt::Key_L), QString(), 0}, [this] { EditQuickLinks1Click(); });
    t.add({u"EditQuickFilters1"_s, tr("Filters"), key(Qt::Key_F), QString(), 0}, [this] { EditQuickFilters1Click(); });
    t.add({u"Macros1"_s, tr("Macros"), key(Qt::Key_M), QString(), 0}, [this] { Macros1Click(); });
    t.add({u"Editusermenu1"_s, tr("User menu"), key(Qt::Key_U), QString(), 0}, [this] { Editusermenu1Click(); });
    t.add({u"Editbatch"_s, tr("Batch"), key(Qt::Key_B), QString(), 0}, [this] { EditbatchClick(); });
    t.add({u"Editopenwith1"_s, tr("Open with"), key(Qt::Key_O), QString(), 0}, [this] { Editopenwith1Click(); });
    t.add({u"Replacefileeditor1"_s, tr("Replace files"), key(Qt::Key_R), QString(), 0},
          [this] { Replacefileeditor1Click(); });
    t.add({u"Editautocorrection1"_s, tr("Auto correction"), key(Qt::Key_A), QString(), 0},
          [this] { Editautocorrection1Click(); });
    t.add({u"Editanniversary1"_s, tr("Anniversaries"), key(Qt::Key_N), QString(), 0},
          [this] { Editanniversary1Click(); });
}

// No separator is added between the two parts, so the folder has to end in one.
QString ListEditorCommands::listPath(const QString &placeKey, const QString &fileName) const
{
    return f.settings.listFolder(placeKey) + fileName;
}

bool ListEditorCommands::EditList(TForm7::Mode mode, const QString &title, const QString &path,
                                  const std::function<void(TForm7 &)> &prepare)
{
    Settings &s = f.settings;
    // The window lives on the stack: it is gone when EditList returns, and callbacks set in
    // prepare need not outlive this call.
    TForm7 form(mode, title, path, &f);
    form.textArea()->setFont(f.TnTRichEditURL1->font());
    Appearance::setBackground(form.textArea(), s.text(u"Color"_s, u"Col1"_s));
    form.setMacroFormats(s.text(kGlobal, u"dat"_s), s.text(kGlobal, u"tim"_s));
    form.setHelpKey(f.helpKey());
    form.onHelp = [this] { f.showHelp(kHelpTopic); };
    // The caller's settings go in before the file is read, so callbacks and the backup file are in
    // place when the window opens.
    if (prepare)
        prepare(form);
    QString error;
    // On a failed read the window is never shown and the stored size stays as it was.
    if (!form.load(&error)) {
        ShowDialog(kError, error);
        return false;
    }
    // Stored sizes are only raised, never cut: a stored width of 400 opens at the editor's minimum
    // of 630, a stored height of 20 at 50.
    form.resize(std::max(form.minimumWidth(), s.number(kWindow, u"edw"_s)), std::max(50, s.number(kWindow, u"edh"_s)));
    form.centre();
    form.exec();
    // The size is kept even when the user closed without saving.
    s.setNumber(kWindow, u"edw"_s, form.width());
    s.setNumber(kWindow, u"edh"_s, form.height());
    return form.wasSaved();
}

// ---------------------------------------------------------------- quick menus

void ListEditorCommands::EditQuickLinks1Click()
{
    f.noteEditor().storeEditor();
    // Must come before EditList reads the file, so that a changed list in memory is written first
    // and the editor shows its current state.
    emit quickListOpening(true);
    EditList(TForm7::PlainNoBreakMode, tr("Links - Exit with Esc / Ctrl+W/H"), listPath(u"lim"_s, u"LinkMenu.fvl"_s));
    emit quickListEdited(true);
}

void ListEditorCommands::EditQuickFilters1Click()
{
    f.noteEditor().storeEditor();
    emit quickListOpening(false);
    EditList(TForm7::PlainNoBreakMode, tr("Filters - Exit with Esc / Ctrl+W/H"),
             listPath(u"fim"_s, u"FilterMenu.fvl"_s));
    emit quickListEdited(false);
}

// The macro list is edited in the single-byte mode, where a typed character without a Windows-1252
// code becomes "?".
void ListEditorCommands::Macros1Click()
{
    f.noteEditor().storeEditor();
    EditList(TForm7::SingleByteMode, tr("User menu - Exit with Esc / Ctrl+W/H"),
             listPath(u"mam"_s, u"MacroMenu.fvl"_s));
    emit macrosEdited();
}

void ListEditorCommands::Editusermenu1Click()
{
    f.noteEditor().storeEditor();
    EditList(TForm7::SingleByteMode, tr("User menu - Exit with Esc / Ctrl+W/H"),
             listPath(u"usm"_s, u"UserMenu.fvl"_s));
    emit userMenuEdited();
}

// ---------------------------------------------------------------- batch

void ListEditorCommands::EditbatchClick()
{
    f.noteEditor().storeEditor();
    // The copier works on the same Folcopy.fvl, so the list is not opened while its process runs.
    if (f.platform().isProcessRunning(kBatchCopier)) {
        ShowDialog(kError, kBatchRunning);
        return;
    }
    const QString folder = f.settings.ProgramFolder;
    // Capturing folder by reference is sound because EditList calls prepare before it returns;
    // onSaved runs later and captures only this. An emptied list reports no entries, so the count
    // becomes 0.
    EditList(TForm7::BatchMode, tr("Batch - Exit with Esc / Ctrl+W/H"), folder + u"Folcopy.fvl"_s,
             [this, &folder](TForm7 &form) {
                 form.setBackupFile(folder + u"Folcopy.bak"_s);
                 form.onSaved = [this](const QStringList &entries) { showBatchCount(int(entries.size())); };
             });
}

// ---------------------------------------------------------------- the other lists

void ListEditorCommands::Editopenwith1Click()
{
    f.noteEditor().storeEditor();
    EditList(TForm7::SingleByteMode, tr("Open with - Exit with Esc / Ctrl+W/H"),
             f.settings.ProgramFolder + u"OpenWith.fvl"_s);
    emit openWithEdited();
}

void ListEditorCommands::Replacefileeditor1Click()
{
    f.noteEditor().storeEditor();
    FileChoice choice;
    choice.title = tr("Edit replace file");
    choice.initialPath = f.settings.DataFolder + u"*.rpl"_s;
    choice.defaultSuffix = u"rpl"_s;
    choice.filter = u"Replace file (*.rpl)|*.rpl"_s;
    const QString path = ChooseOpenFile(choice);
    // An empty path means that no file was chosen.
    if (path.isEmpty())
        return;
    EditList(TForm7::PlainMode, tr("Replace file - Exit with Esc / Ctrl+W/H"), path);
    // Saving an empty list deletes its file, so the last *.rpl file may be gone now and the menu
    // entry has to be checked again.
    enableReplaceFromFile();
}

// Looks at the folder itself instead of keeping a count, so files added or removed elsewhere are
// seen too. Folders named *.rpl do not count.
void ListEditorCommands::enableReplaceFromFile()
{
    if (QAction *replace = f.action(u"miReplaceFile"_s))
        replace->setEnabled(!QDir(f.settings.DataFolder).entryList({u"*.rpl"_s}, QDir::Files).isEmpty());
}

void ListEditorCommands::Editautocorrection1Click()
{
    f.noteEditor().storeEditor();
    EditList(TForm7::PlainMode, tr("Auto correction - Exit with Esc / Ctrl+W/H"),
             f.settings.DataFolder + u"AutoCorr.fvl"_s);
    emit autoCorrectionEdited();
}

// This mode hides the CR/LF button, as for the links and filters.
void ListEditorCommands::Editanniversary1Click()
{
    f.noteEditor().storeEditor();
    EditList(TForm7::PlainNoBreakMode, tr("Anniversaries - Exit with Esc / Ctrl+W/H"),
             f.settings.ProgramFolder + u"Anniversaries.fvl"_s);
}

} // namespace folivo
