/*
 * Brings texts from the picker list, the clipboard history, the calendar and the file and folder
 * choosers to where the user is working. The path is the same for the first three: find the target
 * from the focused widget, run a window, then call deliver, which writes to the editor, a search
 * box or the clipboard. The target is derived from the focus, so it has to be known before a
 * window takes that focus. The link choosers go to the editor only. The picker list and the
 * history are held in memory, each with a changed flag that decides whether its file is written.
 */
#include "editor/ui/PickerCommands.h"

#include "app/FirstRun.h"
#include "dialogs/DateFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WindowPlacement.h"
#include "editor/ui/TForm5.h"
#include "editor/ui/TForm6.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "editor/ui/TemplateCommands.h"
#include "links/FilePlaceholders.h"
#include "links/LinkSyntax.h"
#include "lists/ListFile.h"
#include "lists/ui/ListEditorCommands.h"
#include "lists/ui/TForm3.h"
#include "platform/Platform.h"
#include "workbench/Appearance.h"
#include "workbench/EditorPort.h"
#include "workbench/ListWindow.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {
const QString kGlobal = u"Global"_s;
const QString kLocal = u"Local"_s;
const QString kWindow = u"Window"_s;
// Stands for a line break inside one entry, so that a text of several lines fits on a single list
// line.
const QChar kBreak(0x7F);
const QString kToCursor = u"to Cursor"_s;
const QString kToClipboard = u"to Clipboard"_s;
const QString kAddedToPicker = u"Text added to the picker !\r\n\r\nEdit now ?"_s;

QString editorLines(QString text)
{
    text.replace(kBreak, u'\n');
    return text;
}
} // namespace

PickerCommands::PickerCommands(Workbench &workbench, TemplateCommands &templates, ListEditorCommands &listEditor)
    : f(workbench), m_templates(templates), m_listEditor(listEditor)
{
}

PickerCommands::~PickerCommands() = default;

// Besides adding the commands, this creates m_picker, which the picker, calendar and "to Picker"
// commands use. It therefore has to run before any of them.
void PickerCommands::registerCommands()
{
    CommandTable &t = f.commands;
    t.add({u"Picker1"_s, tr("Picker"), QKeySequence(Qt::ALT | Qt::Key_P), tr("Picker"), 9}, [this] { Picker1Click(); });
    t.alias(u"ToolButton31"_s, u"Picker1"_s);
    t.add({u"miClipboard"_s, tr("Clipboard"), QKeySequence(Qt::ALT | Qt::Key_C), tr("Clipboard"), 9},
          [this] { miClipboardClick(); });
    t.alias(u"ToolButton82"_s, u"miClipboard"_s);
    t.add({u"miDatumPicker"_s, tr("Calendar"), QKeySequence(Qt::ALT | Qt::Key_D), tr("Calendar"), 9},
          [this] { miDatumPickerClick(); });
    t.alias(u"ToolButton26"_s, u"miDatumPicker"_s);
    t.add({u"miDateiPick"_s, tr("Link (file)"), QKeySequence(Qt::ALT | Qt::Key_F), tr("Link (file)"), 0},
          [this] { miDateiPickClick(); });
    t.alias(u"ToolButton29"_s, u"miDateiPick"_s);
    t.add({u"miFolderPick"_s, tr("Link (folder)"), QKeySequence(Qt::ALT | Qt::Key_O), tr("Link (folder)"), 0},
          [this] { miFolderPickClick(); });
    t.alias(u"ToolButton41"_s, u"miFolderPick"_s);
    t.add({u"miEditPick"_s, tr("Picker"), QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_P), QString(), 0},
          [this] { miEditPickClick(); });

    // the editor's own keys: they act only while the editor has the focus
    t.addIn(f.TnTRichEditURL1,
            {u"miTexttoPicker"_s, tr("to &Picker"), QKeySequence(Qt::CTRL | Qt::Key_P), QString(), 0},
            [this] { miTexttoPickerClick(); });
    t.addIn(f.TnTRichEditURL1, {u"miCut1"_s, tr("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X), QString(), 0},
            [this] { miCut1Click(); });
    t.addIn(f.TnTRichEditURL1, {u"miCopy1"_s, tr("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), QString(), 0},
            [this] { miCopy1Click(); });
    t.addIn(f.TnTRichEditURL1, {u"miPaste1"_s, tr("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), QString(), 0},
            [this] { miPaste1Click(); });
    t.addIn(f.TnTRichEditURL1, {u"miCopyA"_s, tr("Select all"), QKeySequence(Qt::CTRL | Qt::Key_A), QString(), 0},
            [this] { miCopyAClick(); });
    // Needed by the five commands above, whose keys eventFilter catches before the editor handles
    // them.
    f.TnTRichEditURL1->installEventFilter(this);

    // the picker window lives as long as the main window
    m_picker = std::make_unique<TForm6>(&f);
    m_picker->setHelpKey(f.helpKey());
    m_picker->onHelp = [this](int topic) { f.showHelp(topic); };
}

bool PickerCommands::eventFilter(QObject *watched, QEvent *event)
{
    // the editor takes these keys for itself before any shortcut sees them
    if (watched == f.TnTRichEditURL1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        // The pressed key is compared with the action's present shortcut, so a changed shortcut is
        // followed. The key is swallowed even when the action is disabled, which keeps the
        // editor's built-in cut, copy or paste from stepping in.
        for (const char *name : {"miCut1", "miCopy1", "miPaste1", "miCopyA", "miTexttoPicker"}) {
            QAction *a = f.action(QString::fromLatin1(name));
            if (a && a->shortcut() == pressed) {
                if (a->isEnabled())
                    a->trigger();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- targets

bool PickerCommands::editorFocused() const { return f.TnTRichEditURL1->hasFocus(); }

PickerCommands::Target PickerCommands::currentTarget() const { return targetOf(QApplication::focusWidget()); }

// Maps a widget to a target. The ancestor tests are needed because the focus can sit on an inner
// part, such as the line edit of a combo box. No widget, or some other one, means the clipboard.
PickerCommands::Target PickerCommands::targetOf(const QWidget *focused) const
{
    if (!focused)
        return Target::Clipboard;
    if (focused == f.TnTRichEditURL1 || f.TnTRichEditURL1->isAncestorOf(focused))
        return Target::Editor;
    if (focused == f.TntComboBox2 || f.TntComboBox2->isAncestorOf(focused))
        return Target::SearchBox;
    if (focused == f.TnTComboBox1 || f.TnTComboBox1->isAncestorOf(focused))
        return Target::GlobalSearchBox;
    return Target::Clipboard;
}

// Returns whether the text went in, so that callers mark the note as changed only then.
bool PickerCommands::insertIntoEditor(const QString &text)
{
    // a read-only note takes no picked text
    if (f.TnTRichEditURL1->isReadOnly())
        return false;
    f.noteEditor().insertAtCaret(text);
    return true;
}

// Typing is noticed by EditorCommands::editorChange, but only while the editor has the focus. This
// covers insertions made without it. When the flag is already set it returns early, so the panel
// does not get a second star.
void PickerCommands::markEditorChanged()
{
    if (f.editor.EditorChanged)
        return;
    f.editor.EditorChanged = true;
    f.TntStatusBar1->setPanel(StatusPanels::NoteLines, f.TntStatusBar1->panel(StatusPanels::NoteLines) + u" *"_s);
}

void PickerCommands::toClipboard(const QString &text)
{
    AddToClipboardHistory(text);
    QGuiApplication::clipboard()->setText(text);
}

void PickerCommands::deliver(Target target, const QString &text)
{
    switch (target) {
    case Target::Editor:
        if (insertIntoEditor(text))
            markEditorChanged();
        break;
    case Target::SearchBox:
    case Target::GlobalSearchBox: {
        QComboBox *box = target == Target::SearchBox ? f.TntComboBox2 : f.TnTComboBox1;
        box->setEditText(text);
        // A combo box has a line edit only while it is editable. Selecting the text lets the next
        // typed character replace it.
        if (QLineEdit *edit = box->lineEdit())
            edit->selectAll();
        break;
    }
    case Target::Clipboard:
        toClipboard(text);
        break;
    }
}

// ---------------------------------------------------------------- picker

QString PickerCommands::pickerFile() const { return f.settings.listFolder(u"pik"_s) + u"Picker.fvl"_s; }

// Shows the picker window and delivers the chosen row. Size and edited rows are taken over even
// when nothing was picked, since both are handled before the row is looked at.
void PickerCommands::Picker1Click()
{
    const Target target = currentTarget();
    TForm6 &w = *m_picker;
    w.setWindowTitle(u"Picker - "_s + (target == Target::Clipboard ? kToClipboard : kToCursor));
    w.setRows(pickerEntries);
    w.setGridLines(f.settings.flag(u"View"_s, u"grd"_s));
    const Settings &s = f.settings;
    const QString font = u"Fnt4"_s;
    Appearance::setFontAndColor(w.TntListView1,
                                Appearance::fontFromSetting(s.text(font, u"Name"_s), s.number(font, u"Size"_s),
                                                            s.number(font, u"Style"_s)),
                                s.text(font, u"Color"_s));
    Appearance::setBackground(w.TntListView1, s.text(u"Color"_s, u"Col5"_s));
    // A stored size below 50 is raised: 0 opens at 50, while 320 stays 320.
    w.resize(qMax(50, f.settings.number(kWindow, u"ptw"_s)), qMax(50, f.settings.number(kWindow, u"pth"_s)));
    w.centre();
    w.TntListView1->setFocus();
    w.exec();
    f.settings.setNumber(kWindow, u"ptw"_s, w.width());
    f.settings.setNumber(kWindow, u"pth"_s, w.height());
    if (w.changed()) {
        pickerEntries = w.rows();
        // Only marks the list. The file is written by the next savePickerList.
        pickerChanged = true;
    }
    const int row = w.pickedRow();
    if (row < 0)
        return;
    // Placeholders are expanded when a row is picked, so the list itself keeps them unexpanded.
    const QString text = m_templates.ExpandPlaceholders(PickerDeliveredText(w.rows().at(row)));
    if (target == Target::Editor)
        f.TnTRichEditURL1->setFocus();
    deliver(target, text);
}

// Cuts the bookmark mark off the front of a selection and returns whether anything is left. Only
// the caller's cursor changes; the editor shows the new selection only if the caller sets it
// there.
bool PickerCommands::selectionWithoutMark(QTextCursor &c) const
{
    if (!c.hasSelection())
        return false;
    const QString mark = f.settings.text(kGlobal, u"bmk"_s);
    const int start = c.selectionStart();
    const int end = c.selectionEnd();
    if (start == 0 && !mark.isEmpty() && f.TnTRichEditURL1->text().startsWith(mark)) {
        // With a mark of one character, a selection 0 to 5 becomes 1 to 5. With a mark of three, a
        // selection 0 to 2 is capped at 2, comes out empty and gives false.
        c.setPosition(qMin(int(mark.size()), end));
        c.setPosition(end, QTextCursor::KeepAnchor);
    }
    return c.hasSelection();
}

// Puts the selected text at the top of the picker file and offers to edit it.
void PickerCommands::miTexttoPickerClick()
{
    if (!editorFocused())
        return;
    QTextCursor c = f.TnTRichEditURL1->textCursor();
    if (!selectionWithoutMark(c))
        return;
    const QString selected = c.selection().toPlainText();
    const QString path = pickerFile();
    QStringList lines;
    QString error;
    if (QFileInfo::exists(path)) {
        // The lines come from the file, so those starting with ';', which takePickerLines leaves
        // out of memory, are written back too. A failed read stops here, before the file could be
        // overwritten.
        if (!ReadUnicodeList(path, lines, &error)) {
            ShowDialog(kError, error);
            return;
        }
    } else {
        // a list that was never written starts from the rows shown so far
        for (const QString &row : std::as_const(pickerEntries))
            lines << PickerFileLine(row);
    }
    const QString dateFormat = f.settings.text(kGlobal, u"dat"_s);
    lines.prepend(PickerLineFromSelection(selected, FormatDateTimeText(dateFormat, f.clock().now()), dateFormat));
    if (!WriteUnicodeList(path, lines, &error)) {
        ShowDialog(kError, error);
        return;
    }
    // Only after a successful write does the list in memory take over the new line.
    takePickerLines(lines);
    m_picker->setRows(pickerEntries);
    if (ShowDialog(kConfirmation, kAddedToPicker, u"1"_s) == u"1"_s)
        miEditPickClick();
}

// Takes over lines that match the file, hence the cleared flag. Lines whose first visible
// character is ';' are left out, empty ones are kept.
void PickerCommands::takePickerLines(const QStringList &lines)
{
    pickerEntries.clear();
    for (const QString &line : lines) {
        if (!line.trimmed().startsWith(u';'))
            pickerEntries << line;
    }
    pickerChanged = false;
}

void PickerCommands::loadPickerList()
{
    const QString path = pickerFile();
    pickerEntries.clear();
    pickerChanged = false;
    if (!QFileInfo::exists(path)) {
        pickerEntries = DefaultPickerEntries();
        // The defaults are not on disk yet. Marking them as changed makes the next savePickerList
        // create the file.
        pickerChanged = true;
        return;
    }
    QStringList lines;
    QString error;
    // After a failed read the list stays empty and unchanged, so savePickerList returns early and
    // does not write an empty list over the file.
    if (!ReadUnicodeList(path, lines, &error)) {
        ShowDialog(kError, error);
        return;
    }
    takePickerLines(lines);
}

// Writes the list only if it changed. A failed write leaves the flag set, so a later call tries
// again.
void PickerCommands::savePickerList()
{
    if (!pickerChanged)
        return;
    QStringList lines;
    for (const QString &entry : std::as_const(pickerEntries))
        lines << entry.trimmed();
    QString error;
    if (!WriteUnicodeList(pickerFile(), lines, &error)) {
        ShowDialog(kError, error);
        return;
    }
    pickerChanged = false;
}

void PickerCommands::miEditPickClick()
{
    // The note is stored before the list editor opens, and the picker list is saved next because
    // that editor works on the file. What it saves comes back through onSaved, which keeps the
    // list in memory equal to the file.
    f.noteEditor().storeEditor();
    savePickerList();
    m_listEditor.EditList(
        TForm7::PickerMode, tr("Picker - Exit with Esc / Ctrl+W/H"), pickerFile(),
        [this](TForm7 &form) { form.onSaved = [this](const QStringList &lines) { takePickerLines(lines); }; });
}

// ---------------------------------------------------------------- calendar

void PickerCommands::miDatumPickerClick()
{
    // A guarded pointer, because the widget could be destroyed while the calendar is open; it then
    // reads as null.
    QPointer<QWidget> before = QApplication::focusWidget();
    QDate picked;
    {
        // The inner block destroys the calendar window before the focus is examined below.
        TForm5 w(f.clock().now().date(), &f);
        w.setWindowTitle(w.windowTitle() + u" - "_s + (currentTarget() == Target::Clipboard ? kToClipboard : kToCursor));
        CentreOverOwner(&w);
        w.setHelpKey(f.helpKey());
        w.onHelp = m_picker->onHelp;
        w.exec();
        picked = w.pickedDate();
    }
    if (!picked.isValid())
        return;
    // the focus goes back to where it was when the window opened
    if (before && !QApplication::focusWidget())
        before->setFocus();
    // If setFocus had no effect yet and no widget has the focus, the remembered widget decides.
    // Otherwise the text would go to the clipboard although the user came from the editor.
    const Target target = before && !QApplication::focusWidget() ? targetOf(before) : currentTarget();
    deliver(target, FormatDateTimeText(f.settings.text(kGlobal, u"dat"_s), QDateTime(picked, QTime(0, 0))));
}

// ---------------------------------------------------------------- link pickers

void PickerCommands::miDateiPickClick()
{
    Settings &s = f.settings;
    f.TnTRichEditURL1->setFocus();
    if (LastPickFolder.isEmpty())
        LastPickFolder = s.FilesFolder;
    FileChoice choice;
    choice.title = tr("Insert link to file");
    choice.initialPath = LastPickFolder + u"*.*"_s;
    const QString file = ChooseOpenFile(choice);
    if (file.isEmpty())
        return;
    LastPickFolder = QFileInfo(file).absolutePath() + u'/';
    FilePlaceholderContext context;
    context.mode = FilePlaceholderMode::InsertLink;
    context.folders = LinkFolders{s.DataFolder, s.FilesFolder, s.TempFolder, s.ProgramFolder, s.DriveRoot};
    context.markers = MarkersFromSettings(s.text(kGlobal, u"lnk"_s), s.text(kGlobal, u"spa"_s));
    context.dateFormat = s.text(kGlobal, u"dat"_s);
    const QString text = InsertedLinkText(m_templates.internalTemplate(4), ReadFileFacts(file), context);
    f.TnTRichEditURL1->setFocus();
    if (insertIntoEditor(text))
        markEditorChanged();
    QDir::setCurrent(s.ProgramFolder);
}

void PickerCommands::miFolderPickClick()
{
    Settings &s = f.settings;
    if (LastPickFolder.isEmpty())
        LastPickFolder = s.FilesFolder;
    QString folder = ChooseFolder(tr("Search folder"), LastPickFolder,
                                  tr("Insert link to folder ?") + u"\r\n("_s + LastPickFolder + u')');
    if (folder.isEmpty())
        return;
    // The closing slash is also needed by miDateiPickClick, which shares LastPickFolder and
    // appends its file pattern to it.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    LastPickFolder = folder;
    const LinkFolders folders{s.DataFolder, s.FilesFolder, s.TempFolder, s.ProgramFolder, s.DriveRoot};
    const QString link = WriteFileLink(folder, folders, MarkersFromSettings(s.text(kGlobal, u"lnk"_s), s.text(kGlobal, u"spa"_s)));
    f.TnTRichEditURL1->setFocus();
    if (insertIntoEditor(link))
        markEditorChanged();
    QDir::setCurrent(s.ProgramFolder);
}

// ---------------------------------------------------------------- clipboard

QString PickerCommands::clipboardFile() const
{
    // Without a configured folder the path is empty. Loading and saving then both skip the file,
    // and the history lives in memory only.
    const QString folder = f.settings.listFolder(u"cli"_s);
    return folder.isEmpty() ? QString() : folder + u"Clipboard.fvl"_s;
}

void PickerCommands::loadClipboardHistory()
{
    // Comes before the checks for the file, so the size setting applies even when there is nothing
    // to load.
    history.reset(f.settings.number(kLocal, u"cmx"_s));
    const QString path = clipboardFile();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    QStringList lines;
    QString error;
    if (!ReadUnicodeList(path, lines, &error)) {
        ShowDialog(kError, error);
        return;
    }
    history.setLines(lines);
}

void PickerCommands::saveClipboardHistory()
{
    const QString path = clipboardFile();
    if (path.isEmpty() || !history.changed)
        return;
    QString error;
    if (!WriteUnicodeList(path, history.nonEmpty(), &error)) {
        ShowDialog(kError, error);
        return;
    }
    // copied texts can be private: only the owner may read the file
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Reached only after a successful write, so a failed one is tried again at the next save.
    history.changed = false;
}

void PickerCommands::AddToClipboardHistory(const QString &text) { history.add(text); }

void PickerCommands::miClipboardClick()
{
    const Target target = currentTarget();
    const QStringList rows = history.nonEmpty();
    ListWindowOptions options;
    // The window counts the rows it was given, which leave out empty entries, so deleting has to
    // use the same counting.
    options.onDeleteRow = [this](int row) { history.removeNonEmpty(row); };
    options.onDeleteAll = [this] { history.clear(); };
    const ListWindowResult chosen = ShowListWindow(
        f, TForm3::ClipboardHistory, u"Clipboard - "_s + (target == Target::Clipboard ? kToClipboard : kToCursor), rows,
        options);
    if (chosen.row < 0)
        return;
    // Fetched again because rows may have been deleted while the window was open. value returns an
    // empty string for a row that no longer exists.
    const QString entry = history.nonEmpty().value(chosen.row);
    if (entry.isEmpty())
        return;
    switch (target) {
    case Target::Editor:
        f.TnTRichEditURL1->setFocus();
        deliver(target, editorLines(entry));
        break;
    case Target::SearchBox:
    case Target::GlobalSearchBox:
        // A search box holds one line, so it gets only the part before the first kBreak: of "one",
        // break, "two" it receives "one".
        deliver(target, entry.section(kBreak, 0, 0));
        break;
    case Target::Clipboard:
        toClipboard(editorLines(entry));
        break;
    }
}

void PickerCommands::miCut1Click()
{
    QTextCursor c;
    // Copying comes before the read-only test, so cutting in a read-only note still copies the
    // text but removes nothing.
    if (!copySelection(c) || f.TnTRichEditURL1->isReadOnly())
        return;
    // The cursor was narrowed by copySelection, so a bookmark mark at the start of the note stays
    // in place.
    c.removeSelectedText();
    f.TnTRichEditURL1->setTextCursor(c);
}

void PickerCommands::miCopy1Click()
{
    QTextCursor c;
    copySelection(c);
}

// Shared by cut and copy. On success the caller's cursor holds exactly the range that was copied,
// without the mark. It returns false without the focus or with nothing to copy, and the clipboard
// is then untouched.
bool PickerCommands::copySelection(QTextCursor &c)
{
    if (!editorFocused())
        return false;
    c = f.TnTRichEditURL1->textCursor();
    if (!selectionWithoutMark(c))
        return false;
    toClipboard(c.selection().toPlainText());
    return true;
}

void PickerCommands::miPaste1Click()
{
    if (!editorFocused() || f.TnTRichEditURL1->isReadOnly())
        return;
    // Takes plain text only, so formatting is dropped and a clipboard without text does nothing.
    // Inserting replaces a selection, and the edit is noticed through the document's
    // modificationChanged signal like typing.
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    QTextCursor c = f.TnTRichEditURL1->textCursor();
    c.insertText(QString(text).replace(u"\r\n"_s, u"\n"_s));
    f.TnTRichEditURL1->setTextCursor(c);
}

// Selects the bookmark mark as well; copying or cutting afterwards leaves it out through
// selectionWithoutMark.
void PickerCommands::miCopyAClick() { f.TnTRichEditURL1->selectAll(); }

} // namespace folivo
