/*
 * Edits one list file as text in a modal window, one entry per line. The mode given to the
 * constructor decides which of two text areas is used, which tools are offered and how load() and
 * save() treat the file. load() fills the area and clears the change flag, later edits set it, and
 * reject(), reached by Esc and by closing the window, asks whether to save. A caller sets the
 * callbacks, macro formats and backup file and calls load() before it runs the window.
 */
#include "lists/ui/TForm7.h"

#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WindowPlacement.h"
#include "lists/BatchListFile.h"
#include "lists/ListFile.h"
#include "lists/ListText.h"
#include "store/StackFile.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace folivo {

namespace {

// Wrapping is off so that one line on the screen is one entry, and Tab types a tab instead of
// moving the focus.
QPlainTextEdit *makeTextArea(const QString &name, QWidget *parent)
{
    auto *area = new QPlainTextEdit(parent);
    area->setObjectName(name);
    area->setLineWrapMode(QPlainTextEdit::NoWrap);
    area->setTabChangesFocus(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return area;
}

// The text of a document with every character as it stands (no blank for a
// non-breaking space).
QString rawText(const QPlainTextEdit *area)
{
    QString text = area->document()->toRawText();
    // toRawText() separates paragraphs with U+2029; callers such as ToolButton25Click look for an
    // ordinary line break.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// The encoder's answer "?" marks a character without a code, so a real question mark has to be let
// through before the comparison.
bool hasSingleByteCode(QChar c)
{
    return c == QLatin1Char('?') || EncodeWindows1252(QString(c)) != "?";
}

} // namespace

TForm7::TForm7(Mode mode, const QString &title, const QString &path, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_mode(mode), m_path(path)
{
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(title + QString(10, QLatin1Char(' ')) + QLatin1Char('[') + path + QLatin1Char(']'));
    setModal(true);
    // EditList takes this width as the lower limit for the stored one.
    setMinimumWidth(630);
    setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(ToolBar1);

    // Both keys are needed: Key_Return is the main Enter key, Key_Enter the one on the number pad.
    ToolButton1 = makeButton(QStringLiteral("ToolButton1"), tr(" CR/LF "), tr("Ctrl+Enter - Insert CR/LF"),
                             {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    ToolButton3 = makeButton(QStringLiteral("ToolButton3"), tr("Title~"), tr("Alt+T - Insert title~"),
                             {QKeySequence(Qt::ALT | Qt::Key_T)});
    ToolButton5 = makeButton(QStringLiteral("ToolButton5"), tr("Date"), tr("Ctrl+D - Insert date macro"),
                             {QKeySequence(Qt::CTRL | Qt::Key_D)});
    ToolButton7 = makeButton(QStringLiteral("ToolButton7"), tr("Time"), tr("Ctrl+T - Insert time macro"),
                             {QKeySequence(Qt::CTRL | Qt::Key_T)});
    ToolButton9 = makeButton(QStringLiteral("ToolButton9"), tr("Counter "), tr("Ctrl+N - Insert counter macro"),
                             {QKeySequence(Qt::CTRL | Qt::Key_N)});
    ToolButton20 = makeButton(QStringLiteral("ToolButton20"), tr("Daily"), tr("Alt+N - Insert counter (daily) macro"),
                              {QKeySequence(Qt::ALT | Qt::Key_N)});
    ToolBar1->addSeparator();
    ToolButton17 = makeButton(QStringLiteral("ToolButton17"), tr("Del"), tr("Ctrl+Y - Delete line"),
                              {QKeySequence(Qt::CTRL | Qt::Key_Y)});
    ToolButton12 = makeButton(QStringLiteral("ToolButton12"), tr("Dupl."), tr("Ctrl+L - Duplicate line"),
                              {QKeySequence(Qt::CTRL | Qt::Key_L)});
    ToolButton14 = makeButton(QStringLiteral("ToolButton14"), tr("Up"), tr("Alt+Up - Line up"),
                              {QKeySequence(Qt::ALT | Qt::Key_Up)});
    ToolButton15 = makeButton(QStringLiteral("ToolButton15"), tr("Down"), tr("Alt+Down - Line down"),
                              {QKeySequence(Qt::ALT | Qt::Key_Down)});
    ToolButton22 = makeButton(QStringLiteral("ToolButton22"), tr("Sort"), tr("Ctrl+O - Sort lines"),
                              {QKeySequence(Qt::CTRL | Qt::Key_O)});
    ToolBar1->addSeparator();
    ToolButton25 = makeButton(QStringLiteral("ToolButton25"), tr("Backup"), tr("Ctrl+B - Load backup"),
                              {QKeySequence(Qt::CTRL | Qt::Key_B)});
    ToolButton27 = makeButton(QStringLiteral("ToolButton27"), tr("Clear"), tr("Ctrl+Del - Clear"),
                              {QKeySequence(Qt::CTRL | Qt::Key_Delete)});
    ToolBar1->addSeparator();
    // Made without a key; setHelpKey gives it the main window's help shortcut.
    ToolButton11 = makeButton(QStringLiteral("ToolButton11"), tr("Help  "), tr("F1 - Help"), {});
    miWidth = new QAction(tr("&Width"), this);
    miWidth->setObjectName(QStringLiteral("miWidth"));
    miWidth->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    miHeight = new QAction(tr("&Height"), this);
    miHeight->setObjectName(QStringLiteral("miHeight"));
    miHeight->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // These two have no toolbar button, so they are added to the window and to m_keyed here;
    // makeButton does the like for the tools. They stay available in every mode.
    for (QAction *a : {miWidth, miHeight}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        m_keyed.append(a);
    }

    // The table copies the action pointers, so it has to stand after all of them were created.
    const std::pair<QAction *, void (TForm7::*)()> handlers[] = {
        {ToolButton1, &TForm7::ToolButton1Click},   {ToolButton3, &TForm7::ToolButton3Click},
        {ToolButton5, &TForm7::ToolButton5Click},   {ToolButton7, &TForm7::ToolButton7Click},
        {ToolButton9, &TForm7::ToolButton9Click},   {ToolButton20, &TForm7::ToolButton20Click},
        {ToolButton17, &TForm7::ToolButton17Click}, {ToolButton12, &TForm7::ToolButton12Click},
        {ToolButton14, &TForm7::ToolButton14Click}, {ToolButton15, &TForm7::ToolButton15Click},
        {ToolButton22, &TForm7::ToolButton22Click}, {ToolButton25, &TForm7::ToolButton25Click},
        {ToolButton27, &TForm7::ToolButton27Click}, {ToolButton11, &TForm7::ToolButton11Click},
        {miWidth, &TForm7::miWidthClick},           {miHeight, &TForm7::miHeightClick},
    };
    for (const auto &[action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);

    // The buttons of each mode; a button outside its mode is hidden and its key does nothing.
    QList<QAction *> shown{ToolButton17, ToolButton12, ToolButton14, ToolButton15, ToolButton22, ToolButton11};
    // The tools already in the list are offered in every mode; the cases add those of their own
    // mode.
    switch (mode) {
    case PickerMode:
    case TemplatesMode:
        shown << ToolButton1 << ToolButton3 << ToolButton5 << ToolButton7 << ToolButton9 << ToolButton20;
        break;
    case PlainMode:
        shown << ToolButton1;
        break;
    case BatchMode:
        shown << ToolButton25 << ToolButton27;
        break;
    case PlainNoBreakMode:
    case SingleByteMode:
        break;
    }
    for (QAction *a : ToolBar1->actions()) {
        if (a->isSeparator())
            continue;
        // Hiding removes the button, disabling stops the key. eventFilter then swallows the key
        // when it reaches the text area.
        a->setVisible(shown.contains(a));
        a->setEnabled(shown.contains(a));
    }
    // "Backup" needs the backup file (setBackupFile)
    ToolButton25->setEnabled(false);
    // the separator before "Backup" and "Clear" only in batch mode
    const QList<QAction *> all = ToolBar1->actions();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all.at(i)->isSeparator() && i + 1 < all.size() && all.at(i + 1) == ToolButton25)
            all.at(i)->setVisible(mode == BatchMode);
    }

    Memo1 = makeTextArea(QStringLiteral("Memo1"), this);
    Memo2 = makeTextArea(QStringLiteral("Memo2"), this);
    // Both areas are created, but only m_area is shown, loaded and saved; the rest of the class
    // works on it alone.
    m_area = singleByte() ? Memo2 : Memo1;
    (singleByte() ? Memo1 : Memo2)->setVisible(false);
    layout->addWidget(Memo1);
    layout->addWidget(Memo2);
    for (QPlainTextEdit *area : {Memo1, Memo2})
        area->installEventFilter(this);
    // Sees every change of the text, typed, pasted or made by a tool. m_loading keeps the text put
    // in by load() from counting as a user's edit or being narrowed.
    connect(m_area->document(), &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
        if (m_loading || (removed == 0 && added == 0))
            return;
        m_changed = true;
        // the batch list is UTF-8 and takes every character
        if (singleByte() && m_mode != BatchMode && added > 0)
            narrowText(position, added);
    });
    m_area->setFocus();
}

// Makes the action and its toolbar button and enters it in m_keyed, the list by which eventFilter
// recognises the window's keys. An action left out of that list could lose its key to the text
// area.
QAction *TForm7::makeButton(const QString &name, const QString &caption, const QString &hint,
                            const QList<QKeySequence> &keys)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    ToolBar1->addAction(action);
    if (auto *button = qobject_cast<QToolButton *>(ToolBar1->widgetForAction(action))) {
        button->setObjectName(name);
        // a click leaves the focus in the text area, where the tools act
        button->setFocusPolicy(Qt::NoFocus);
    }
    m_keyed.append(action);
    return action;
}

// The mode picks the reader. On failure the text area is left untouched and the caller shows the
// error.
bool TForm7::load(QString *error)
{
    QStringList lines;
    bool cutAtNul = false;
    const bool ok = m_mode == BatchMode ? ReadBatchList(m_path, lines, error)
                    : singleByte()      ? ReadAnsiList(m_path, lines, error)
                                        : ReadUnicodeList(m_path, lines, error, &cutAtNul);
    if (!ok)
        return false;
    // The list still opens after this warning; only the Unicode reader reports such a cut.
    if (cutAtNul) {
        ShowDialog(kWarning, FormatMessage(tr("List  '%s'  contains a NUL character !\r\n\r\n"
                                              "The text after it was not read; saving the list will drop it."),
                                           m_path));
    }
    // Without this flag setPlainText would mark the list as changed, and closing an untouched list
    // would ask to save it.
    m_loading = true;
    m_area->setPlainText(lines.join(QLatin1Char('\n')));
    m_loading = false;
    m_changed = false;
    return true;
}

void TForm7::setMacroFormats(const QString &dateFormat, const QString &timeFormat)
{
    m_dateFormat = dateFormat;
    m_timeFormat = timeFormat;
}

// Whether the file exists is checked once, in this call, and outside batch mode the button stays
// disabled.
void TForm7::setBackupFile(const QString &path)
{
    m_backupFile = path;
    ToolButton25->setEnabled(m_mode == BatchMode && QFileInfo::exists(path));
}

// eventFilter reads the shortcuts at each key press, so the new key is recognised at once.
void TForm7::setHelpKey(const QKeySequence &key)
{
    ToolButton11->setShortcut(key);
}

void TForm7::centre() { CentreOverOwner(this); }

QStringList TForm7::entries() const { return SplitListText(rawText(m_area)); }

// ---------------------------------------------------------------- closing

void TForm7::reject()
{
    // Answer "1" saves and closes, "2" closes without saving, anything else returns to the text.
    // Unchanged text closes without a question.
    if (m_changed) {
        const QString answer = ShowDialog(kConfirmation, tr("Save changes ?"), QStringLiteral("1"));
        if (answer == QStringLiteral("1")) {
            if (!save())
                return; // the error was shown; the text stays for another try
        } else if (answer != QStringLiteral("2")) {
            return; // Esc: back to the text
        }
    }
    QDialog::reject();
}

// Writes the entries in the format of the mode. On failure the error is shown and the change flag
// stays set, so closing asks again.
bool TForm7::save()
{
    QStringList lines = entries();
    QString error;
    bool ok = true;
    bool removed = false;
    switch (m_mode) {
    case PickerMode:
        // An empty picker list is written as an empty file, while the modes further down delete
        // theirs.
        ok = WriteUnicodeList(m_path, lines, &error);
        break;
    case TemplatesMode:
        // the first four entries are used by the program itself and must stay
        if (lines.size() <= 4)
            lines = m_templatesFallback;
        // With 4 lines or fewer the fallback list is written instead; with 5 the text is written
        // as it stands.
        ok = WriteUnicodeList(m_path, lines, &error);
        break;
    case PlainMode:
    case PlainNoBreakMode:
    case SingleByteMode:
    case BatchMode:
        // An empty list means no file. A file that does not exist counts as success; one that
        // cannot be removed is an error.
        if (lines.isEmpty()) {
            removed = true;
            QFile file(m_path);
            if (file.exists() && !file.remove()) {
                ok = false;
                error = tr("Cannot delete file \"%1\". %2").arg(m_path, file.errorString());
            }
        } else {
            ok = m_mode == BatchMode ? WriteBatchList(m_path, lines, &error)
                 : singleByte()      ? WriteAnsiList(m_path, lines, &error)
                                     : WriteUnicodeList(m_path, lines, &error);
        }
        break;
    }
    if (!ok) {
        ShowDialog(kError, error);
        return false;
    }
    // Both flags are set before the callback, so onSaved already finds the editor in its saved
    // state.
    m_changed = false;
    m_saved = true;
    // Receives the lines that were written, which for templates may be the fallback and not the
    // text on screen; an empty list after a deletion.
    if (onSaved)
        onSaved(removed ? QStringList() : lines);
    return true;
}

// ---------------------------------------------------------------- insert tools

void TForm7::insertAtCaret(const QString &text)
{
    // A selection is replaced by the inserted text, as in typing.
    m_area->setFocus();
    m_area->textCursor().insertText(text);
}

void TForm7::ToolButton1Click() { insertAtCaret(QString(kNoteBreak)); }

void TForm7::ToolButton3Click()
{
    m_area->setFocus();
    QTextCursor cursor = m_area->textCursor();
    // Dropping the selection keeps the marked text from being replaced by the "~".
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.insertText(QStringLiteral("~"));
    // The caret ends before the "~", ready for the title: on the line "text", typing "Home" then
    // gives "Home~text".
    cursor.movePosition(QTextCursor::StartOfBlock);
    m_area->setTextCursor(cursor);
}

// The stored format is put between double braces: with the format "dd.MM" the text is "{{dd.MM}}".
void TForm7::ToolButton5Click() { insertAtCaret(QStringLiteral("{{") + m_dateFormat + QStringLiteral("}}")); }
void TForm7::ToolButton7Click() { insertAtCaret(QStringLiteral("{{") + m_timeFormat + QStringLiteral("}}")); }
void TForm7::ToolButton9Click() { insertAtCaret(QStringLiteral("{{0}}")); }
void TForm7::ToolButton20Click() { insertAtCaret(QStringLiteral("{{%0}}")); }

// ---------------------------------------------------------------- line tools

bool TForm7::lineToolMayAct()
{
    // The line tools act only with the focus in the text area and without a selection. With one,
    // the first press merely drops it and the next press acts.
    if (!m_area->hasFocus())
        return false;
    QTextCursor cursor = m_area->textCursor();
    if (cursor.hasSelection()) {
        cursor.clearSelection();
        m_area->setTextCursor(cursor);
        return false;
    }
    return true;
}

// Puts the caret in a line by number, or does nothing when there is no such line.
void TForm7::placeCaret(int line, int column)
{
    const QTextBlock block = m_area->document()->findBlockByNumber(line);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    // A block's length includes its line break, so length - 1 is the end of the text: column 12 in
    // the line "abc" (length 4) becomes 3.
    cursor.setPosition(block.position() + std::min(column, block.length() - 1));
    m_area->setTextCursor(cursor);
}

void TForm7::ToolButton17Click()
{
    if (!lineToolMayAct())
        return;
    QTextCursor caret = m_area->textCursor();
    const QTextBlock block = caret.block();
    // Line and column are noted before the cut, since the caret moves with the text.
    const int line = block.blockNumber();
    const int column = caret.positionInBlock();
    QTextCursor cut(m_area->document());
    if (block.next().isValid()) {
        // A line with another below it goes with its own line break: in "one", "two", "three",
        // deleting "two" removes positions 4 up to 8.
        cut.setPosition(block.position());
        cut.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else if (block.previous().isValid()) {
        // the last line takes the line break before it along
        cut.setPosition(block.position() - 1);
        // For "three" at position 8 the cut runs from 7, the break before it, to 8 + 6 - 1 = 13,
        // so no empty line is left at the end.
        cut.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    } else {
        // The only line is emptied; a document always keeps one block.
        cut.select(QTextCursor::Document);
    }
    cut.removeSelectedText();
    // After deleting the last of three lines (number 2), min(2, 1) puts the caret in the new last
    // line.
    placeCaret(std::min(line, m_area->document()->blockCount() - 1), column);
}

void TForm7::ToolButton12Click()
{
    if (!lineToolMayAct())
        return;
    const QTextCursor caret = m_area->textCursor();
    const QTextBlock block = caret.block();
    const int line = block.blockNumber();
    const int column = caret.positionInBlock();
    QTextCursor insert(block);
    // The copy goes in at the start of the line with a break after it, which also works on the
    // last line.
    insert.insertText(block.text() + QLatin1Char('\n'));
    // the caret stays in its line, now below the copy
    placeCaret(line + 1, column);
}

// Exchanges a line with the one below; both move tools use it. Does nothing when either line is
// missing.
void TForm7::swapWithNext(int line)
{
    const QTextBlock upper = m_area->document()->findBlockByNumber(line);
    const QTextBlock lower = upper.next();
    if (!upper.isValid() || !lower.isValid())
        return;
    QTextCursor swap(m_area->document());
    swap.setPosition(upper.position());
    // The lower line's own break stays outside the selection, so the last line, which has none to
    // give, can be swapped as well.
    swap.setPosition(lower.position() + lower.length() - 1, QTextCursor::KeepAnchor);
    // One insertion replaces both lines, so a single undo takes the swap back: "a", "bb" becomes
    // "bb", "a".
    swap.insertText(lower.text() + QLatin1Char('\n') + upper.text());
}

void TForm7::ToolButton14Click()
{
    if (!lineToolMayAct())
        return;
    const QTextCursor caret = m_area->textCursor();
    const int line = caret.blockNumber();
    // The first line cannot move up.
    if (line == 0)
        return;
    const int column = caret.positionInBlock();
    // Moving up is swapping the line above with this one, so the caret follows to line - 1.
    swapWithNext(line - 1);
    placeCaret(line - 1, column);
}

void TForm7::ToolButton15Click()
{
    if (!lineToolMayAct())
        return;
    const QTextCursor caret = m_area->textCursor();
    const int line = caret.blockNumber();
    if (line + 1 >= m_area->document()->blockCount())
        return;
    const int column = caret.positionInBlock();
    swapWithNext(line);
    placeCaret(line + 1, column);
}

// Sorts the selection as it stands, unlike the line tools, which refuse one. A line selected only
// in part takes part with its selected piece.
void TForm7::ToolButton22Click()
{
    QTextCursor cursor = m_area->textCursor();
    if (!cursor.hasSelection()) {
        ShowDialog(kError, tr("No lines selected !"));
        return;
    }
    const QString answer =
        ShowDialog(kConfirmation, tr("Sort the lines ascending ?\r\n\r\nNo = descending  or  Esc !"), QStringLiteral("1"));
    // "1" sorts ascending and "2" descending; any other answer leaves the text alone.
    if (answer != QStringLiteral("1") && answer != QStringLiteral("2"))
        return;
    QString selected = cursor.selectedText();
    // a selection of whole lines keeps its final line break where it is
    QString end;
    // selectedText() gives line breaks as U+2029 or U+2028, so a test for "\n" would miss them.
    if (selected.endsWith(QChar::ParagraphSeparator) || selected.endsWith(QChar::LineSeparator)) {
        end = QStringLiteral("\n");
        selected.chop(1);
    }
    QStringList lines = SplitListText(selected);
    if (selected.isEmpty())
        lines = {QString()};
    SortLines(lines, answer == QStringLiteral("1"));
    // Taken before insertText, which replaces the selection and moves the cursor behind the new
    // text.
    const int start = cursor.selectionStart();
    const QString sorted = lines.join(QLatin1Char('\n')) + end;
    cursor.insertText(sorted);
    // the sorted lines stay selected
    cursor.setPosition(start);
    // Each "\n" becomes one position in the document, so the string's size is the length to
    // select: start 10 and 7 characters give 10 to 17.
    cursor.setPosition(start + int(sorted.size()), QTextCursor::KeepAnchor);
    m_area->setTextCursor(cursor);
    m_area->setFocus();
}

// ---------------------------------------------------------------- batch tools

void TForm7::ToolButton25Click()
{
    // Adds the backup's entries below the present text and replaces nothing. The file itself
    // changes only when the list is saved.
    if (m_mode != BatchMode || m_backupFile.isEmpty())
        return;
    QStringList lines;
    QString error;
    if (!ReadBatchList(m_backupFile, lines, &error)) {
        ShowDialog(kError, error);
        return;
    }
    if (lines.isEmpty())
        return;
    QTextCursor cursor(m_area->document());
    cursor.movePosition(QTextCursor::End);
    QString text = lines.join(QLatin1Char('\n'));
    // A break goes in only where the text does not end in one: "a" plus "b" gives two lines, and
    // so does "a" with a break after it. An empty text gets none, which would make an empty first
    // line.
    if (!m_area->document()->isEmpty() && !rawText(m_area).endsWith(QLatin1Char('\n')))
        text.prepend(QLatin1Char('\n'));
    cursor.insertText(text);
    m_changed = true;
    m_area->setTextCursor(cursor);
    m_area->setFocus();
}

void TForm7::ToolButton27Click()
{
    if (m_mode != BatchMode)
        return;
    // Only the answer "1" clears the text. The file is kept until save() finds the list empty and
    // deletes it.
    if (ShowDialog(kWarningYesNo, tr("Delete ALL entries ?"), QStringLiteral("2")) != QStringLiteral("1"))
        return;
    m_area->clear();
    m_changed = true;
    m_area->setFocus();
}

void TForm7::ToolButton11Click()
{
    // Without a callback the help button does nothing.
    if (onHelp)
        onHelp();
}

// ---------------------------------------------------------------- size

void TForm7::miWidthClick()
{
    // Centred again only when the call reports true.
    if (AskWindowWidth(this))
        centre();
}

void TForm7::miHeightClick()
{
    if (AskWindowHeight(this))
        centre();
}

// ---------------------------------------------------------------- keys

void TForm7::narrowText(int position, int added)
{
    QTextCursor cursor(m_area->document());
    for (int i = position; i < position + added; ++i) {
        const QChar c = m_area->document()->characterAt(i);
        // Line breaks have no code in the encoder's terms but separate the entries, so they must
        // be kept.
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || hasSingleByteCode(c))
            continue;
        cursor.setPosition(i);
        cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
        // This insertion raises contentsChange again; the nested call finds only a "?", which is
        // accepted, and so ends.
        cursor.insertText(QStringLiteral("?"));
    }
}

bool TForm7::eventFilter(QObject *watched, QEvent *event)
{
    // Qt first offers a key as ShortcutOverride, where a text area could claim it, and sends it as
    // KeyPress if no shortcut took it. Both steps are caught here, for the keys in m_keyed.
    if ((watched == Memo1 || watched == Memo2)
        && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction *action : std::as_const(m_keyed)) {
            if (!action->shortcuts().contains(pressed))
                continue;
            // Ignoring the event tells Qt that the key is not claimed, so the shortcut may run;
            // returning true keeps the text area from claiming it after all.
            if (event->type() == QEvent::ShortcutOverride) {
                // the window's keys go before the text area's own (Ctrl+Del, Ctrl+Y ...)
                event->ignore();
                return true;
            }
            // the key reached the text area: its tool is not offered in this mode
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace folivo
