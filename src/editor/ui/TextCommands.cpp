/*
 * Carries out the text commands of the note editor, from its popup menu or by key. Most of them
 * compute a TextEdit (a range, its new text and the selection afterwards) and pass it to apply,
 * the one place here that changes the document. registerCommands notes each command's name in
 * m_editorKeys, and eventFilter compares key strokes with the shortcuts of those actions before
 * the control sees them. It has to run before the popup menu opens, because the menu finds its
 * actions by name. The link commands leave the text alone: they work on the stored note and put
 * their result on the clipboard.
 */
#include "editor/ui/TextCommands.h"

#include "dialogs/NumberFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "editor/TextEdits.h"
#include "editor/ui/PickerCommands.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "workbench/EditorPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTextCursor>

#include <optional>

namespace folivo {

using namespace Qt::StringLiterals;

// The order here is the order in the menu, and "-" is a separator. A name without a registered
// action is skipped when the menu is filled, so a misspelt one vanishes silently.
const QStringList TextCommands::kPopupMenu0 = {
    u"miFeldMrk"_s, u"miTagMrk"_s, u"miFindNext"_s, u"-"_s,
    u"miDatum"_s, u"miZeit"_s, u"miCounter"_s, u"miCounterdaily"_s, u"miInsertselected0"_s, u"-"_s,
    u"miCopyA"_s, u"miCut1"_s, u"miCopy1"_s, u"miCopyPath"_s, u"miPaste1"_s, u"miZeile"_s, u"miUndo1"_s,
    u"miNeuLaden"_s, u"-"_s,
    u"miCase"_s, u"miSumme"_s, u"miSortLines"_s, u"URLEncoding1"_s, u"-"_s,
    // search and link entries
    u"miTexttoPicker"_s, u"miTexttotempl"_s, u"miDateiPick"_s, u"miFolderPick"_s, u"miLinkgenerate"_s,
    u"miTitleLink"_s, u"Openwith1"_s, u"miOnlineSearch1"_s, u"miOnlineSearch2"_s, u"miOnlinesearch3"_s,
    u"miOnlinesearch4"_s, u"-"_s,
    u"miDuplicateline"_s, u"miLineup"_s, u"miLinedown"_s, u"miJoinlines1"_s, u"-"_s,
    // spelling
    u"miSpellcheck"_s, u"miAutocorrection"_s, u"-"_s,
    // view
    u"miRuler"_s, u"miWordwrapOff"_s, u"Show1"_s, u"-"_s,
    u"miShortmenu0"_s,
};

// Names have to be spelt as in kPopupMenu0 to take effect. Hiding concerns the menu alone: the
// actions stay registered and their keys keep working.
const QStringList TextCommands::kShortMenuHidden = {
    u"miCopyPath"_s, u"miCopyA"_s, u"miCut1"_s, u"miCopy1"_s, u"miPaste1"_s, u"miUndo1"_s, u"miZeile"_s,
    u"miOnlineSearch1"_s, u"miOnlineSearch2"_s, u"miOnlinesearch3"_s, u"miOnlinesearch4"_s, u"miRuler"_s,
    u"miWordwrapOff"_s,
};

TextCommands::TextCommands(Workbench &workbench, PickerCommands &pickers) : f(workbench), m_pickers(pickers) { }

void TextCommands::registerCommands()
{
    CommandTable &t = f.commands;
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    // Registers a command on the editor and records its name, without which eventFilter would not
    // claim its key. The action is returned so that a caller can adjust it further.
    const auto command = [&](const char *name, const QString &caption, QKeySequence key, void (TextCommands::*handler)()) {
        QAction *a = t.addIn(e, {QString::fromLatin1(name), caption, key, QString(), 0}, [this, handler] { (this->*handler)(); });
        m_editorKeys << QString::fromLatin1(name);
        return a;
    };
    command("miCase", tr("Upper/lower case"), QKeySequence(Qt::CTRL | Qt::Key_K), &TextCommands::miCaseClick);
    command("miZeile", tr("Delete line"), QKeySequence(Qt::CTRL | Qt::Key_Y), &TextCommands::miZeileClick);
    command("miDuplicateline", tr("Duplicate line"), QKeySequence(Qt::CTRL | Qt::Key_L),
            &TextCommands::miDuplicatelineClick);
    command("miLineup", tr("Line up"), QKeySequence(Qt::ALT | Qt::Key_Up), &TextCommands::miLineupClick);
    command("miLinedown", tr("Line down"), QKeySequence(Qt::ALT | Qt::Key_Down), &TextCommands::miLinedownClick);
    command("miJoinlines1", tr("Join lines"), QKeySequence(Qt::CTRL | Qt::Key_J), &TextCommands::miJoinlines1Click);
    command("miSortLines", tr("Sort lines"), QKeySequence(Qt::CTRL | Qt::Key_O), &TextCommands::miSortLinesClick);
    command("miSumme", tr("Sum numbers"), QKeySequence(Qt::CTRL | Qt::Key_B), &TextCommands::miSummeClick);
    command("URLEncoding1", tr("URL encoding"), QKeySequence(Qt::ALT | Qt::Key_U), &TextCommands::URLEncoding1Click);
    command("miFeldMrk", tr("Field"), QKeySequence(Qt::CTRL | Qt::Key_Tab), &TextCommands::miFeldMrkClick)
        ->setEnabled(false); // enabled when the menu opens on a text with the field mark
    command("miLinkgenerate", tr("Hyperlink"), QKeySequence(Qt::CTRL | Qt::Key_H),
            &TextCommands::miLinkgenerateClick);
    command("miTitleLink", tr("Title link"), QKeySequence(Qt::CTRL | Qt::Key_I), &TextCommands::miTitleLinkClick);

    // "Last selected text" also in the two search boxes and their menus
    QAction *last = command("miInsertselected0", tr("Last selected text"), QKeySequence(Qt::ALT | Qt::Key_L),
                            &TextCommands::miInsertselected0Click);
    // In an editable combo box the inner line edit has the focus, so the shortcut has to count for
    // the children of the widgets holding the action too.
    last->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    f.TntComboBox2->addAction(last);
    f.TnTComboBox1->addAction(last);
    t.alias(u"miInsertselected4"_s, u"miInsertselected0"_s);
    t.alias(u"miInsertselected5"_s, u"miInsertselected0"_s);

    // Key events go to the editor itself, while a right click arrives at its viewport, so both are
    // watched.
    e->installEventFilter(this);
    e->viewport()->installEventFilter(this);
}

// ---------------------------------------------------------------- the menu

void TextCommands::buildPopupMenu()
{
    // The editor is the parent and deletes the menu with itself.
    PopupMenu0 = new QMenu(f.TnTRichEditURL1);
    PopupMenu0->setObjectName(u"PopupMenu0"_s);
    // Filled again at each opening, so actions registered later and a changed short-menu toggle
    // are taken into account.
    connect(PopupMenu0, &QMenu::aboutToShow, this, [this] {
        fillPopupMenu();
        // "Field" works from now on exactly when this text holds the mark
        const QString mark = global("fld");
        f.action(u"miFeldMrk"_s)->setEnabled(FindFieldMark(editorText(), mark, 0) >= 0);
    });
    fillPopupMenu();
}

void TextCommands::fillPopupMenu()
{
    // clear() deletes only actions the menu owns, such as its separators; the shared command
    // actions are merely taken out and can be added again.
    PopupMenu0->clear();
    const bool hide = shortMenu();
    for (const QString &name : kPopupMenu0) {
        if (name == u"-"_s) {
            PopupMenu0->addSeparator();
            continue;
        }
        // QMenu collapses neighbouring separators by default, so a group that loses all its
        // entries leaves no double line.
        QAction *a = f.action(name);
        if (a && !(hide && kShortMenuHidden.contains(name)))
            PopupMenu0->addAction(a);
    }
}

bool TextCommands::shortMenu() const
{
    // A checkable toggle action decides; m_shortMenu counts only while there is no such action.
    const QAction *toggle = f.action(u"miShortmenu0"_s);
    return toggle && toggle->isCheckable() ? toggle->isChecked() : m_shortMenu;
}

void TextCommands::setShortMenu(bool on)
{
    QAction *toggle = f.action(u"miShortmenu0"_s);
    if (toggle && toggle->isCheckable())
        toggle->setChecked(on);
    // Kept in step with the toggle, so both sources shortMenu() may ask give the same answer.
    m_shortMenu = on;
    if (PopupMenu0)
        fillPopupMenu();
}

// Does nothing until buildPopupMenu has run. popup() returns at once, so the chosen command runs
// later from the event loop.
void TextCommands::popupAt(const QPoint &globalPos)
{
    if (PopupMenu0)
        PopupMenu0->popup(globalPos);
}

bool TextCommands::eventFilter(QObject *watched, QEvent *event)
{
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    if ((watched == e || watched == e->viewport()) && event->type() == QEvent::ContextMenu) {
        // a read-only note has no menu
        if (e->contextMenuPolicy() == Qt::NoContextMenu)
            return false;
        popupAt(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    if (watched == e && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        // these keys are the commands' in the editor, whatever the control or
        // another command would do with them
        const auto *key = static_cast<QKeyEvent *>(event);
        // Arrow keys can carry the keypad modifier. Without removing it, Alt+Up from the keypad
        // would not equal the shortcut Alt+Up and "Line up" would not run.
        const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        for (const QString &name : std::as_const(m_editorKeys)) {
            QAction *a = f.action(name);
            // Compared with the action's present shortcut, so a key reassigned later is followed
            // without registering again.
            if (!a || a->shortcut() != pressed)
                continue;
            // Accepting the ShortcutOverride makes Qt deliver the stroke as a KeyPress, and only
            // that one triggers, so a command runs once. A disabled command still swallows its
            // key: Ctrl+Tab does not reach the text while "Field" is off.
            event->accept();
            if (event->type() == QEvent::KeyPress && a->isEnabled())
                a->trigger();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- helpers

QString TextCommands::global(const char *key) const
{
    return f.settings.text(u"Global"_s, QString::fromLatin1(key));
}

bool TextCommands::editorFocused() const { return f.TnTRichEditURL1->hasFocus(); }

// Commands that change the text ask this first, so they do nothing in a read-only note or while
// the focus is elsewhere.
bool TextCommands::editable() const { return editorFocused() && !f.TnTRichEditURL1->isReadOnly(); }

QString TextCommands::editorText() const { return f.TnTRichEditURL1->text(); }

// QTextCursor returns U+2029 between lines and U+2028 for breaks within one. Both become "\n" as
// in editorText(), one character for one, so lengths still match document positions.
QString TextCommands::selectedText() const
{
    QString selected = f.TnTRichEditURL1->textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    selected.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return selected;
}

void TextCommands::markChanged()
{
    // also when a question took the focus for a moment
    if (f.editor.EditorChanged)
        return;
    f.editor.EditorChanged = true;
    f.TntStatusBar1->setPanel(StatusPanels::NoteLines,
                              FormatCount(qint64(f.TnTRichEditURL1->document()->blockCount())) + u" *"_s);
}

// The range from..to counts in the text before the change, anchor and caret in the text after it.
// Equal anchor and caret leave a plain caret without a selection.
void TextCommands::apply(const TextEdit &edit)
{
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    // changing a long text takes a moment: the user sees that it works
    constexpr qsizetype kLongEdit = 200000;
    std::optional<WaitCursor> wait;
    // Removed and inserted characters count together: replacing 120000 by 90000 makes 210000,
    // above the limit. The optional keeps the wait cursor until the method returns.
    if (edit.text.size() + (edit.to - edit.from) > kLongEdit)
        wait.emplace();
    // Has to come before the change, because it measures the old lines at both ends of the range
    // and settles the wrap mode before a very long line is laid out.
    e->prepareReplace(int(edit.from), int(edit.to), edit.text);
    QTextCursor c(e->document());
    // Removal and insertion form one undo step. They run on a cursor of their own, and the visible
    // one is placed afterwards, when the new positions exist.
    c.beginEditBlock();
    c.setPosition(int(edit.from));
    c.setPosition(int(edit.to), QTextCursor::KeepAnchor);
    if (edit.text.isEmpty())
        c.removeSelectedText();
    else
        c.insertText(edit.text);
    c.endEditBlock();
    QTextCursor view = e->textCursor();
    view.setPosition(int(edit.anchor));
    view.setPosition(int(edit.caret), QTextCursor::KeepAnchor);
    e->setTextCursor(view);
    // Comes last, so the line count in the status bar is that of the changed text.
    markChanged();
}

// Without a selection this is an insertion at the caret. Replacing 4 to 9 by three characters
// gives end 7: the result is selected from 4 to 7, or the caret stands at 7. The text must break
// lines with a single "\n", else its size would not match the positions in the document.
void TextCommands::replaceSelection(const QString &text, bool selectResult)
{
    const QTextCursor c = f.TnTRichEditURL1->textCursor();
    const qsizetype from = c.selectionStart();
    const qsizetype end = from + text.size();
    apply(TextEdit{from, c.selectionEnd(), text, selectResult ? from : end, end});
}

template <typename LineEdit>
void TextCommands::lineCommand(LineEdit edit)
{
    if (!editable())
        return;
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    QTextCursor c = e->textCursor();
    // With a selection the command changes no text: it only drops the selection to its start, and
    // the next call works on the line there.
    if (c.hasSelection()) {
        c.setPosition(c.selectionStart());
        e->setTextCursor(c);
        return;
    }
    // The edit function sees a temporary string that is gone after this expression, so the
    // TextEdit it returns has to own its text. An empty result means there is nothing to do.
    if (const std::optional<TextEdit> change = edit(editorText(), c.position()))
        apply(*change);
}

// ---------------------------------------------------------------- commands

void TextCommands::miCaseClick()
{
    if (!editable())
        return;
    const QTextCursor c = f.TnTRichEditURL1->textCursor();
    const QString text = editorText();
    const std::optional<TextEdit> change = UpperLowerCase(text, c.selectionStart(), c.selectionEnd());
    if (!change)
        return;
    // An edit that would put back the same characters is not applied, so it adds no undo step and
    // does not mark the note as changed.
    if (change->text == QStringView(text).sliced(change->from, change->to - change->from)) {
        // nothing to change (a digit, a line break): the caret walks on
        QTextCursor moved = c;
        moved.setPosition(int(change->anchor));
        moved.setPosition(int(change->caret), QTextCursor::KeepAnchor);
        f.TnTRichEditURL1->setTextCursor(moved);
        return;
    }
    apply(*change);
}

// This and the next three commands differ only in the function that computes the edit; checks and
// selection handling are in lineCommand.
void TextCommands::miZeileClick()
{
    lineCommand([](QStringView text, qsizetype caret) { return DeleteLine(text, caret); });
}

void TextCommands::miDuplicatelineClick()
{
    lineCommand([](QStringView text, qsizetype caret) { return DuplicateLine(text, caret); });
}

void TextCommands::miLineupClick()
{
    lineCommand([](QStringView text, qsizetype caret) { return LineUp(text, caret); });
}

void TextCommands::miLinedownClick()
{
    lineCommand([](QStringView text, qsizetype caret) { return LineDown(text, caret); });
}

void TextCommands::miJoinlines1Click()
{
    if (!editable())
        return;
    const QTextCursor c = f.TnTRichEditURL1->textCursor();
    if (c.hasSelection()) {
        const QString selected = selectedText();
        const QString joined = JoinedLines(selected);
        // A selection that joining leaves as it is does not count as a change.
        if (joined != selected)
            replaceSelection(joined, false);
        return;
    }
    if (const std::optional<TextEdit> change = JoinAtCaret(editorText(), c.position()))
        apply(*change);
}

void TextCommands::miSortLinesClick()
{
    if (!editable())
        return;
    if (!f.TnTRichEditURL1->textCursor().hasSelection()) {
        ShowDialog(kError, tr("No lines selected !"));
        return;
    }
    const QString answer =
        ShowDialog(kConfirmation, tr("Sort the lines ascending ?\r\n\r\nNo = descending  or  Esc !"), u"1"_s);
    // "1" sorts ascending and "2" descending; another answer, such as Esc, leaves the text alone.
    if (answer != u"1"_s && answer != u"2"_s)
        return;
    const QString selected = selectedText();
    const QString sorted = SortedLines(selected, answer == u"1"_s);
    // The sorted lines stay selected, so they can be sorted the other way at once.
    if (sorted != selected)
        replaceSelection(sorted, true);
}

void TextCommands::miSummeClick()
{
    if (!editable())
        return;
    const QTextCursor c = f.TnTRichEditURL1->textCursor();
    // Lines are counted from the start of the selection, and the locale's decimal point decides
    // how their numbers are read. With no lines to add up the command ends without a question.
    const LineSum sum = SumOfLinesAbove(editorText(), c.selectionStart(), CountLocale().decimalPoint());
    if (sum.lines == 0)
        return;
    const QString question = FormatMessage(
        tr("Add up all the first numbers in each\r\n\r\nof the %s lines above the cursor ?"), QString::number(sum.lines));
    if (ShowDialog(kConfirmation, question, u"1"_s) != u"1"_s)
        return;
    // The sum takes the place of the selection, or goes in at the caret when there is none, and
    // the caret ends up behind it.
    replaceSelection(sum.text, false);
}

void TextCommands::URLEncoding1Click()
{
    if (!editable() || !f.TnTRichEditURL1->textCursor().hasSelection())
        return;
    // The line breaks are already "\n" here, so it is that character which gets encoded and not
    // U+2029.
    replaceSelection(UrlEncoded(selectedText()), false);
}

void TextCommands::miInsertselected0Click()
{
    // A reference to the shared string; replaceSelection copies it into the TextEdit before the
    // selection moves.
    const QString &last = f.editor.LastSelectedText;
    switch (m_pickers.currentTarget()) {
    case PickerCommands::Target::Editor:
        if (editable() && !last.isEmpty())
            replaceSelection(last, false);
        break;
    case PickerCommands::Target::SearchBox:
        // A search box takes one line, so "one\ntwo" gives "one". Unlike in the editor, an empty
        // text is not skipped here and clears the box.
        f.TntComboBox2->setEditText(last.section(QLatin1Char('\n'), 0, 0));
        break;
    case PickerCommands::Target::GlobalSearchBox:
        f.TnTComboBox1->setEditText(last.section(QLatin1Char('\n'), 0, 0));
        break;
    case PickerCommands::Target::Clipboard:
        break;
    }
}

void TextCommands::miFeldMrkClick()
{
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    e->setFocus();
    // Each call goes on from where the last one stopped. With marks at 4 and 12 the caret goes to
    // 5, then 13; when nothing is found from there on, it returns to 0 and the round starts again.
    const qsizetype at = FindFieldMark(editorText(), global("fld"), f.editor.fieldPosition);
    QTextCursor c = e->textCursor();
    if (at < 0) {
        c.setPosition(0);
        f.editor.fieldPosition = 0;
    } else {
        c.setPosition(int(at + 1));
        f.editor.fieldPosition = int(at + 1);
    }
    e->setTextCursor(c);
}

void TextCommands::miLinkgenerateClick() { noteLink(true); }

void TextCommands::miTitleLinkClick() { noteLink(false); }

void TextCommands::noteLink(bool hyperlink)
{
    // the edits so far are written back first
    f.noteEditor().storeEditor();
    f.TnTRichEditURL1->setFocus();
    const int index = f.editor.EditedNote;
    // EditedNote can be -1 or lie beyond the stack; the note is then an empty string, and NoteLink
    // decides whether a link can still be made.
    const QString note = index >= 0 && index < f.stack.count() ? f.stack.NoteLines.at(index) : QString();
    // Marks and limits are read from the settings at each call, so a changed setting applies to
    // the next link.
    NoteLinkMarks marks;
    marks.firstIdMark = global("id1");
    marks.secondIdMark = global("id2");
    marks.bookmark = global("bmk");
    marks.delimiter = global("lnk");
    marks.blankMarker = global("spa");
    marks.minimumLength = f.settings.number(u"Global"_s, u"mlk"_s);
    marks.words = f.settings.number(u"Global"_s, u"hlw"_s);
    marks.titleLength = f.settings.number(u"Global"_s, u"tll"_s);
    const QString link = NoteLink(note, f.stack.StackName, marks, hyperlink);
    if (link.isEmpty()) {
        ShowDialog(kWarning, tr("No link can be created !"));
        return;
    }
    if (ShowDialog(kConfirmation, FormatMessage(tr("This link to the clipboard ?\r\n\r\n%s"), link), u"1"_s) != u"1"_s)
        return;
    // Reached only after the confirmation. The note itself is not touched: the link enters the
    // clipboard history and then the clipboard.
    m_pickers.AddToClipboardHistory(link);
    QGuiApplication::clipboard()->setText(link);
}

} // namespace folivo
