/*
 * Builds the templates menu from the templates file, turns its entries into notes, and inserts
 * dates, times and counter values at the caret. BuildTemplatesMenu loads the file into `entries`,
 * and each menu item carries a 1-based number into that list, so ApplyTemplate and
 * internalTemplate depend on the last load. An applied body passes through caret detection,
 * line-break replacement and placeholder expansion before it reaches the editor. Both counters
 * live in the settings; commands and expansion write them through setCounters and then refresh the
 * menu bar. registerCommands creates the menu and the actions the other methods look up, so it has
 * to run first.
 */
#include "editor/ui/TemplateCommands.h"

#include "app/FirstRun.h"
#include "dialogs/DateFormat.h"
#include "dialogs/NumberFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "editor/Placeholders.h"
#include "editor/Templates.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "editor/ui/EditorCommands.h"
#include "lists/ListFile.h"
#include "lists/ui/ListEditorCommands.h"
#include "platform/Platform.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

const QString kGlobal = u"Global"_s;
const QString kAdded = u"Text added to the templates !\r\n\r\nEdit now ?"_s;
const QString kEditorTitle = u"Templates - Exit with Esc / Ctrl+W/H"_s;
// A template body holds this character where a line break belongs; ApplyTemplate turns it into a
// newline.
constexpr QChar kBreak(0x7F);
// the templates the program itself uses, and the comment line after them
constexpr int kInternalTemplateLines = 5;

} // namespace

TemplateCommands::TemplateCommands(Workbench &workbench, EditorCommands &editor, ListEditorCommands &listEditor)
    : f(workbench), m_editor(editor)
{
    f.TnTRichEditURL1->installEventFilter(this);
    // listEditor is captured by reference and has to outlive this object. The inner lambda borrows
    // dateFormat from the running call, so it may be used only until EditList returns.
    openTemplatesEditor = [this, &listEditor](const QString &title, const QString &path) {
        const QString dateFormat = f.settings.text(kGlobal, u"dat"_s);
        listEditor.EditList(TForm7::TemplatesMode, title, path, [&dateFormat](TForm7 &form) {
            form.setTemplatesFallback(DefaultTemplateLines(dateFormat).mid(0, kInternalTemplateLines));
        });
    };
}

bool TemplateCommands::eventFilter(QObject *watched, QEvent *event)
{
    // Alt+N in the editor is "Counter (daily)", not the access key of a menu
    if (watched == f.TnTRichEditURL1 && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_N && key->modifiers() == Qt::AltModifier) {
            // Qt sends ShortcutOverride first; accepting it makes the combination arrive as an
            // ordinary KeyPress instead of starting a shortcut. The action is triggered on the
            // KeyPress alone, so one stroke advances the counter once.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                f.action(u"miCounterdaily"_s)->trigger();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TemplateCommands::registerCommands()
{
    CommandTable &t = f.commands;
    QAction *menu = t.add({u"Templates1"_s, tr("&Templates"), QKeySequence(), QString(), 0});
    Templates1 = new QMenu(&f);
    Templates1->setObjectName(u"Templates1Menu"_s);
    menu->setMenu(Templates1);

    // A shortcut works only through a widget that holds its action, so this one is added to the
    // window itself.
    f.addAction(t.add({u"TemplatesKey"_s, tr("Templates"), QKeySequence(Qt::Key_F6), tr("Templates"), 0},
                      [this] { templatesKeyClick(); }));
    t.add({u"miEditTempl"_s, tr("Templates"), QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_T), tr("Templates editor"), 0},
          [this] { miEditTemplClick(); });

    // the editor's own commands: their keys work only in the editor
    t.addIn(f.TnTRichEditURL1, {u"miDatum"_s, tr("Date"), QKeySequence(Qt::CTRL | Qt::Key_D), tr("Date"), 0},
            [this] { miDatumClick(); });
    t.addIn(f.TnTRichEditURL1, {u"miZeit"_s, tr("Time"), QKeySequence(Qt::CTRL | Qt::Key_T), tr("Time"), 0},
            [this] { miZeitClick(); });
    t.addIn(f.TnTRichEditURL1, {u"miCounter"_s, tr("Counter"), QKeySequence(Qt::CTRL | Qt::Key_N), tr("Counter"), 0},
            [this] { miCounterClick(); });
    t.addIn(f.TnTRichEditURL1,
            {u"miCounterdaily"_s, tr("Counter (daily)"), QKeySequence(Qt::ALT | Qt::Key_N), tr("Counter (daily)"), 0},
            [this] { miCounterdailyClick(); });
    t.addIn(f.TnTRichEditURL1,
            {u"miTexttotempl"_s, tr("to &Templates"), QKeySequence(Qt::CTRL | Qt::Key_M), tr("to Templates"), 0},
            [this] { miTexttotemplClick(); });

    // the counter entries of the menu bar, shown by the view options
    t.add({u"countA"_s, QString(), QKeySequence(), tr("Counter"), 0})->setVisible(false);
    t.add({u"dcountA"_s, QString(), QKeySequence(), tr("Counter (daily)"), 0})->setVisible(false);
}

// No separator is put in between, so DataFolder has to end with one.
QString TemplateCommands::templatesFile() const { return f.settings.DataFolder + u"Templates.fvl"_s; }

// ---------------------------------------------------------------- counters

int TemplateCommands::Counter() const { return f.settings.number(kGlobal, u"cnt"_s); }
int TemplateCommands::DailyCounter() const { return f.settings.number(kGlobal, u"dct"_s); }

// Writes only what differs. With the counters at 7 and 3, setCounters(8, 3) stores the first and
// leaves the second alone, so a caller that advances one counter passes the other's current value.
void TemplateCommands::setCounters(int counter, int daily)
{
    if (counter != Counter())
        f.settings.setNumber(kGlobal, u"cnt"_s, counter);
    if (daily != DailyCounter())
        f.settings.setNumber(kGlobal, u"dct"_s, daily);
}

// Dereferences both actions, so it may run only after registerCommands. They start hidden, and the
// two flags under "View" decide here whether they show.
void TemplateCommands::updateCounterIndicators()
{
    QAction *count = f.action(u"countA"_s);
    QAction *daily = f.action(u"dcountA"_s);
    count->setText(FormatCount(qint64(Counter())));
    daily->setText(FormatCount(qint64(DailyCounter())));
    count->setVisible(f.settings.flag(u"View"_s, u"cnt"_s));
    daily->setVisible(f.settings.flag(u"View"_s, u"dcn"_s));
}

QString TemplateCommands::ExpandPlaceholders(const QString &text)
{
    PlaceholderCounters counters{Counter(), DailyCounter()};
    // The prefix is needed, since the plain name would find this member instead of the free
    // function. The expansion counts in the local pair, which is stored afterwards.
    const QString out = folivo::ExpandPlaceholders(text, f.clock().now(), counters);
    setCounters(counters.Counter, counters.DailyCounter);
    updateCounterIndicators();
    return out;
}

// ---------------------------------------------------------------- the menu

void TemplateCommands::BuildTemplatesMenu()
{
    QStringList lines;
    QString error;
    // A failed read is reported but does not stop the rebuild: entries and menu are then made from
    // whatever lines holds, not from the earlier load.
    if (!ReadUnicodeList(templatesFile(), lines, &error))
        ShowDialog(kError, error);
    entries = TemplateEntries(lines);
    Templates1->clear();
    for (const TemplateMenuItem &item : TemplateMenuItems(entries)) {
        if (item.separator) {
            Templates1->addSeparator();
            continue;
        }
        QAction *a = Templates1->addAction(item.caption);
        a->setData(item.entry);
        // Copied, because item ends with the loop pass while the click comes later.
        const int entry = item.entry;
        connect(a, &QAction::triggered, this, [this, entry] { ApplyTemplate(entry); });
    }
}

QString TemplateCommands::internalTemplate(int entry) const
{
    // Numbers outside 1 to kInternalTemplates give a null string.
    return entry >= 1 && entry <= kInternalTemplates ? InternalTemplate(entries, entry) : QString();
}

void TemplateCommands::templatesKeyClick()
{
    f.VST1->setFocus();
    QAction *menu = f.action(u"Templates1"_s);
    if (menu->isEnabled())
        f.menuBar()->setActiveAction(menu);
}

void TemplateCommands::ApplyTemplate(int entry)
{
    // Entries count from 1: with 7 entries, 0 and 8 end here, before the note being edited is
    // stored.
    if (entry < 1 || entry > entries.size())
        return;
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    // a note being edited is written back
    m_editor.storeEditor();
    // the body and where the caret goes
    QString body = TemplateBody(entries.at(entry - 1));
    // Decided on the raw body, so text that the expansion puts in has no say in where the caret
    // goes.
    const TemplateCaret caret = TemplateCaretOf(body, f.settings.text(kGlobal, u"bmk"_s));
    // line breaks, then the placeholders
    body.replace(kBreak, u'\n');
    body = ExpandPlaceholders(body);
    // in front of a note whose first line is empty, else a new note
    const QString current = e->text();
    QString text;
    // With the body "X" and the note "\nabc" the result is "X\n\nabc", and EditedNote stays, so
    // the same note is extended. An empty editor does not start with a newline and takes the other
    // branch.
    if (current.startsWith(u'\n')) {
        text = body + u'\n' + current;
    } else {
        // No note has the index -1, so the text is not taken for a change of the note edited
        // before.
        f.editor.EditedNote = -1;
        text = body;
    }
    {
        // Loading the text must not look like typing, so the editor's own signals are held back.
        // The document is a separate object and still reports to the link highlighter. The block
        // ends with this scope, because focusEntered has to get through when the focus is set
        // below.
        const QSignalBlocker blocker(e);
        e->setText(text);
    }
    // the editor is entered, and leaving it stores the note
    e->setFocus(Qt::OtherFocusReason);
    if (!e->hasFocus())
        m_editor.enterEditor(); // no active window: entered all the same
    // The blocked textChanged told nobody about the new text, so the change is reported by hand,
    // once the editor has been entered.
    m_editor.editorChange();
    f.editor.EditorChanged = true;
    // the caret
    QTextCursor c = e->textCursor();
    if (caret == TemplateCaret::Offset1 || caret == TemplateCaret::Offset0) {
        // characterCount() includes the final paragraph separator, so the last valid position is
        // one less. For an empty text that is 0, and Offset1 lands there instead of outside the
        // document.
        c.setPosition(qMin(caret == TemplateCaret::Offset1 ? 1 : 0, e->document()->characterCount() - 1));
        e->setTextCursor(c);
        return;
    }
    placeCaretAtField();
}

void TemplateCommands::placeCaretAtField()
{
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    const QString text = e->text();
    const QString mark = f.settings.text(kGlobal, u"fld"_s);
    QTextCursor c = e->textCursor();
    // An empty mark would match at any position, so it is not searched for. With the mark "#", the
    // text "a#b#" and fieldPosition 2, the mark at 3 is found and caret and fieldPosition become
    // 4; the next call finds nothing from 4 on, starts over and stops at 2.
    qsizetype at = mark.isEmpty() ? -1 : text.indexOf(mark, qMax(0, f.editor.fieldPosition));
    if (at < 0 && !mark.isEmpty())
        at = text.indexOf(mark); // the marks after the last search position are used up
    if (at < 0) {
        // Without a mark the caret goes behind the text, and fieldPosition keeps its value.
        c.setPosition(int(text.size()));
    } else {
        c.setPosition(int(at + 1));
        f.editor.fieldPosition = int(at + 1);
    }
    e->setTextCursor(c);
}

// ---------------------------------------------------------------- editor commands

bool TemplateCommands::editorFocused() const { return f.TnTRichEditURL1->hasFocus(); }

void TemplateCommands::miDatumClick()
{
    if (editorFocused())
        m_editor.insertAtCaret(FormatDateTimeText(f.settings.text(kGlobal, u"dat"_s), f.clock().now()));
}

void TemplateCommands::miZeitClick()
{
    if (editorFocused())
        m_editor.insertAtCaret(FormatDateTimeText(f.settings.text(kGlobal, u"tim"_s), f.clock().now()));
}

void TemplateCommands::miCounterClick()
{
    if (!editorFocused())
        return;
    // The advanced value is stored and shown before it is inserted, so the note gets the same
    // number the settings now hold.
    const int value = NextCounterValue(Counter(), kCounterMax);
    setCounters(value, DailyCounter());
    updateCounterIndicators();
    m_editor.insertAtCaret(QString::number(value));
}

void TemplateCommands::miCounterdailyClick()
{
    if (!editorFocused())
        return;
    const int value = NextCounterValue(DailyCounter());
    setCounters(Counter(), value);
    updateCounterIndicators();
    m_editor.insertAtCaret(QString::number(value));
}

void TemplateCommands::miTexttotemplClick()
{
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    if (!editorFocused())
        return;
    QTextCursor c = e->textCursor();
    if (!c.hasSelection())
        return;
    // a bookmark mark at the very start is no part of a template
    const QString bookmark = f.settings.text(kGlobal, u"bmk"_s);
    // With a bookmark of 2 characters, a selection of 0 to 10 shrinks to 2 to 10. When nothing but
    // the mark was selected, the selection becomes empty and the command ends below.
    if (c.selectionStart() == 0 && !bookmark.isEmpty() && c.selectedText().startsWith(bookmark)) {
        const int end = c.selectionEnd();
        c.setPosition(int(bookmark.size()));
        c.setPosition(end, QTextCursor::KeepAnchor);
        e->setTextCursor(c);
    }
    // Line breaks are still U+2029 here, as QTextCursor delivers them, and reach
    // TemplateFromSelection in that form.
    const QString selected = c.selectedText();
    if (selected.isEmpty())
        return;
    const QString dateFormat = f.settings.text(kGlobal, u"dat"_s);
    const QString entry = TemplateFromSelection(selected, FormatDateTimeText(dateFormat, f.clock().now()), dateFormat);

    QStringList lines;
    QString error;
    // The file is read afresh, so lines added since the last menu build are kept. The order of the
    // two calls matters: after a failed read nothing is written, otherwise the new entry alone
    // could replace the whole file.
    if (!ReadUnicodeList(templatesFile(), lines, &error) || !WriteUnicodeList(templatesFile(), lines << entry, &error)) {
        ShowDialog(kError, error);
        return;
    }
    // Done before the question, so the new template is in the menu whatever the answer.
    BuildTemplatesMenu();
    if (ShowDialog(kConfirmation, kAdded) == u"1"_s)
        miEditTemplClick();
}

void TemplateCommands::miEditTemplClick()
{
    m_editor.storeEditor();
    // Calling an empty std::function would throw. The menu is rebuilt after the call returns, when
    // changes made in the list editor are in the file.
    if (openTemplatesEditor)
        openTemplatesEditor(kEditorTitle, templatesFile());
    BuildTemplatesMenu();
}

} // namespace folivo
