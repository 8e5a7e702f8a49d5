/*
 * Builds the replace dialog and keeps its fields, options and placeholder buttons in step with
 * each other. Control comes in through clicked signals, through shortcut actions of the window and
 * through eventFilter, which turns focus changes into the exit rules. The shared state is
 * m_fromActive: it decides which field the tool buttons write to and what two of them insert, and
 * leaving "From:" hands them to "To:" whichever control gets the focus. A run starts with ask(),
 * which resets the start value and the active field but not the texts or the options; once it
 * returns true the fields and boxes can be read.
 */
#include "replace/ui/TForm9.h"

#include "dialogs/TextRoutines.h"
#include "editor/EditorText.h"
#include "replace/ReplaceEngine.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

// In "From:" these placeholders have to stand alone, kLine with a number behind it; fromExit()
// enforces that. The searches for them are case sensitive.
const QString kLine = u"{{line}}"_s;
const QString kEnd = u"{{end}}"_s;

QComboBox *makeField(const QString &name, QWidget *parent)
{
    auto *field = new QComboBox(parent);
    field->setObjectName(name);
    field->setEditable(true);
    // Without this, Enter would add the typed text to the drop-down list by itself; the entries
    // come from setHistories() alone.
    field->setInsertPolicy(QComboBox::NoInsert);
    field->setMinimumWidth(360);
    return field;
}

QToolButton *makeButton(const QString &name, const QString &caption, const QKeySequence &key, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setFocusPolicy(Qt::NoFocus); // the field keeps the focus and its caret
    // the key is an action of the window: a button's own shortcut would be
    // replaced whenever its caption changes
    auto *shortcut = new QAction(parent);
    shortcut->setShortcut(key);
    parent->addAction(shortcut);
    // The action stays enabled while its button is disabled, so the key has to ask the button
    // first. F9, for example, does nothing while "From:" is active.
    QObject::connect(shortcut, &QAction::triggered, button, [button] {
        if (button->isEnabled())
            button->click();
    });
    return button;
}

// A focus change that is no leaving or entering of a control: the window lost
// or got the activation, or a popup (the field's own drop-down list) opened.
bool passingFocus(QEvent *event)
{
    // The cast holds for focus events only, so the type of the event has to be checked before this
    // is called.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

} // namespace

TForm9::TForm9(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"TForm9"_s);
    setWindowTitle(tr("Replace"));
    setWindowFlag(Qt::Tool);

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    TntComboBox1 = makeField(u"TntComboBox1"_s, this);
    TntComboBox2 = makeField(u"TntComboBox2"_s, this);
    auto *fromLabel = new QLabel(tr("From:"), this);
    fromLabel->setBuddy(TntComboBox1);
    auto *toLabel = new QLabel(tr("To:"), this);
    toLabel->setBuddy(TntComboBox2);
    grid->addWidget(fromLabel, 0, 0);
    grid->addWidget(TntComboBox1, 0, 1);
    grid->addWidget(toLabel, 1, 0);
    grid->addWidget(TntComboBox2, 1, 1);
    layout->addLayout(grid);

    auto *tools = new QHBoxLayout;
    ToolButton1 = makeButton(u"ToolButton1"_s, tr(" CR/LF "), QKeySequence(Qt::Key_F5), this);
    ToolButton3 = makeButton(u"ToolButton3"_s, tr("TAB"), QKeySequence(Qt::Key_F6), this);
    ToolButton4 = makeButton(u"ToolButton4"_s, tr("Line"), QKeySequence(Qt::Key_F7), this);
    ToolButton7 = makeButton(u"ToolButton7"_s, tr("End"), QKeySequence(Qt::Key_F8), this);
    ToolButton9 = makeButton(u"ToolButton9"_s, tr("# Cntr."), QKeySequence(Qt::Key_F9), this);
    ToolButton1->setToolTip(tr("Line break (F5)"));
    ToolButton3->setToolTip(tr("Tab (F6)"));
    ToolButton4->setToolTip(tr("F7"));
    ToolButton7->setToolTip(tr("F8"));
    ToolButton9->setToolTip(tr("Local counter (F9)"));
    Label4 = new QLabel(tr("Alt+L"), this);
    Label4->setObjectName(u"Label4"_s);
    Label4->setToolTip(tr("The last selected text of the editor"));
    for (QWidget *w : {static_cast<QWidget *>(ToolButton1), static_cast<QWidget *>(ToolButton3),
                       static_cast<QWidget *>(ToolButton4), static_cast<QWidget *>(ToolButton7),
                       static_cast<QWidget *>(ToolButton9)})
        tools->addWidget(w);
    tools->addStretch();
    tools->addWidget(Label4);
    auto *startLabel = new QLabel(tr("Start #"), this);
    Edit1 = new QLineEdit(u"1"_s, this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setMaximumWidth(80);
    startLabel->setBuddy(Edit1);
    tools->addWidget(startLabel);
    tools->addWidget(Edit1);
    layout->addLayout(tools);

    const auto box = [this, layout](const QString &name, const QString &caption) {
        auto *check = new QCheckBox(caption, this);
        check->setObjectName(name);
        layout->addWidget(check);
        return check;
    };
    CheckBox1 = box(u"CheckBox1"_s, tr("&only the first occurrence per note ?"));
    CheckBox5 = box(u"CheckBox5"_s, tr("&each occurrence separately (counter) ? "));
    CheckBox2 = box(u"CheckBox2"_s, tr("&case sensitive ?"));
    CheckBox3 = box(u"CheckBox3"_s, tr("&replace in all stacks ?"));
    CheckBox4 = box(u"CheckBox4"_s, tr("&group !"));

    auto *buttons = new QHBoxLayout;
    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName(u"Button1"_s);
    // Enter in a field presses OK. The other two buttons give up autoDefault, or each would become
    // the default button while it has the focus.
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("Cancel"), this);
    Button2->setObjectName(u"Button2"_s);
    Button2->setAutoDefault(false);
    Button3 = new QPushButton(tr("Help"), this);
    Button3->setObjectName(u"Button3"_s);
    Button3->setAutoDefault(false);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &TForm9::okClicked);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] {
        if (onHelp)
            onHelp(8);
    });
    connect(ToolButton1, &QToolButton::clicked, this, &TForm9::insertBreakClick);
    connect(ToolButton3, &QToolButton::clicked, this, &TForm9::insertTabClick);
    connect(ToolButton4, &QToolButton::clicked, this, &TForm9::lineOrCounterClick);
    connect(ToolButton7, &QToolButton::clicked, this, &TForm9::endOrDailyClick);
    connect(ToolButton9, &QToolButton::clicked, this, &TForm9::localCounterClick);
    auto *lastSelection = new QAction(this);
    lastSelection->setObjectName(u"AltL"_s);
    lastSelection->setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));
    addAction(lastSelection);
    connect(lastSelection, &QAction::triggered, this, &TForm9::lastSelectionClick);

    // The boxes are connected by clicked, not toggled: the rules call setChecked() on each other's
    // boxes, which emits toggled but not clicked, so one rule never sets off another. Unchecking
    // needs no rule for these four, while the group box reports both directions.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            onlyFirstChecked();
    });
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            caseSensitiveChecked();
    });
    connect(CheckBox5, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            eachOccurrenceChecked();
    });
    connect(CheckBox3, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            allStacksChecked();
    });
    connect(CheckBox4, &QCheckBox::clicked, this, &TForm9::groupClicked);

    // An editable combo box and its line edit are separate objects that can each receive focus
    // events, so both are watched; eventFilter() treats the pair as one field.
    for (QWidget *w : {static_cast<QWidget *>(TntComboBox1), static_cast<QWidget *>(TntComboBox2),
                       static_cast<QWidget *>(Edit1)})
        w->installEventFilter(this);
    TntComboBox1->lineEdit()->installEventFilter(this);
    TntComboBox2->lineEdit()->installEventFilter(this);
    // Both setters touch widgets made above, so they come last. They bring the label, the captions
    // and the "# Cntr." button in line with the starting state.
    setLastSelectedText(QString());
    setFromActive(true);
}

QString TForm9::fromText() const { return TntComboBox1->currentText(); }
QString TForm9::toText() const { return TntComboBox2->currentText(); }
void TForm9::setFromText(const QString &text) { TntComboBox1->setEditText(text); }
void TForm9::setToText(const QString &text) { TntComboBox2->setEditText(text); }

void TForm9::setHistories(const QStringList &from, const QStringList &to, int visibleLines)
{
    // Clearing an editable combo box empties its text, and adding items to an empty one selects
    // the first. The typed text is therefore saved before and put back after, with the signals of
    // the field blocked meanwhile.
    const auto fill = [visibleLines](QComboBox *field, const QStringList &items) {
        const QString text = field->currentText();
        const QSignalBlocker blocker(field);
        field->clear();
        field->addItems(items);
        field->setEditText(text);
        field->setMaxVisibleItems(qMax(1, visibleLines));
    };
    fill(TntComboBox1, from);
    fill(TntComboBox2, to);
}

void TForm9::setLastSelectedText(const QString &text)
{
    m_lastSelected = text;
    // The greyed label shows that Alt+L has nothing to insert; lastSelectionClick() returns early
    // on the same condition.
    Label4->setEnabled(!text.isEmpty());
}

void TForm9::setHelpKey(const QKeySequence &key)
{
    if (key.isEmpty())
        return;
    // Each call adds a further action and leaves earlier ones in place, so a second key works
    // beside the first. The key goes through the Help button and so ends in onHelp, if that is
    // set.
    auto *help = new QAction(this);
    help->setShortcut(key);
    addAction(help);
    connect(help, &QAction::triggered, Button3, &QPushButton::click);
}

// The tail "0}}" is common to the three counter forms {{0}}, {{%0}} and {{#0}}, also with more
// zeros as in {{#000}}. Ordinary text that contains "0}}" counts as a counter too.
bool TForm9::toHasCounter() const { return toText().contains(u"0}}"_s); }
bool TForm9::fromHasLineOrEnd() const { return HasLineOrEnd(fromText()); }

void TForm9::setSelectionMode(bool on)
{
    m_selectionMode = on;
    // Only the enabled state changes; check marks stay as they are. setFromActive() leaves the
    // enabled state of the line and end buttons alone, so a focus change cannot bring them back in
    // selection mode.
    for (QWidget *w : {static_cast<QWidget *>(ToolButton4), static_cast<QWidget *>(ToolButton7),
                       static_cast<QWidget *>(CheckBox1), static_cast<QWidget *>(CheckBox3),
                       static_cast<QWidget *>(CheckBox4), static_cast<QWidget *>(CheckBox5)})
        w->setEnabled(!on);
}

void TForm9::setFromActive(bool on)
{
    m_fromActive = on;
    // The captions have to match the branches of lineOrCounterClick() and endOrDailyClick(), which
    // choose by the same flag. The "# Cntr." button has no meaning for "From:" and is switched off
    // there.
    ToolButton4->setText(on ? tr("Line") : tr("Cntr."));
    ToolButton7->setText(on ? tr("End") : tr("% Cntr."));
    ToolButton9->setEnabled(!on);
}

QComboBox *TForm9::focusedField() const { return m_fromActive ? TntComboBox1 : TntComboBox2; }

void TForm9::focusTo()
{
    // The flag is set by hand as well, because no focus event arrives when the field already has
    // the focus or the dialog is not shown.
    TntComboBox2->setFocus(Qt::OtherFocusReason);
    setFromActive(false);
}

bool TForm9::eventFilter(QObject *watched, QEvent *event)
{
    const bool in = event->type() == QEvent::FocusIn;
    const bool out = event->type() == QEvent::FocusOut;
    // The type is tested before passingFocus(), which relies on it. Opening the drop-down list or
    // switching to another window must not run the exit rules, since they may rewrite the text or
    // move the focus.
    if ((in || out) && !passingFocus(event)) {
        const bool from = watched == TntComboBox1 || watched == TntComboBox1->lineEdit();
        const bool to = watched == TntComboBox2 || watched == TntComboBox2->lineEdit();
        // the field and its line edit both see the change; act once, when the
        // focus really enters or leaves the field as a whole
        QWidget *now = QApplication::focusWidget();
        const bool insideFrom = now == TntComboBox1 || now == TntComboBox1->lineEdit();
        const bool insideTo = now == TntComboBox2 || now == TntComboBox2->lineEdit();
        if (from && in) {
            setFromActive(true);
        } else if (to && in) {
            setFromActive(false);
        } else if (from && out && !insideFrom && m_fromActive) {
            // The flag is cleared before the rule runs: the second event of the combo box and line
            // edit pair then fails the test above, and so does one caused by focusTo() inside
            // fromExit().
            setFromActive(false);
            fromExit();
        } else if (to && out && !insideTo) {
            toExit();
        } else if (watched == Edit1 && out) {
            startExit();
        }
    }
    // The event is passed on in every case, so the filter observes focus changes without
    // swallowing them.
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- rules

void TForm9::fromExit()
{
    QString from = fromText();
    if (from.contains(kLine)) {
        // Accepted is {{line}} at the very start, followed by a number with at least one digit
        // other than 0. "{{line}}12" stays; "{{line}}", "{{line}}0" and "x{{line}}3" all become
        // "{{line}}1" and the focus goes to "To:".
        from = TrimControlEnds(from);
        const QString number = from.mid(kLine.size());
        const QString digits = DigitsOnly(from);
        const bool nonZero = std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c != u'0'; });
        if (from.startsWith(kLine) && from.size() > kLine.size() && nonZero && IsNumberText(number)) {
            setFromText(from);
        } else {
            setFromText(kLine + u'1');
            focusTo();
        }
    } else if (from.contains(kEnd) && from != kEnd) {
        // Text around {{end}} is dropped: "a{{end}}" becomes "{{end}}".
        setFromText(kEnd);
        focusTo();
    }
    // A line number or the end of a note is a place, not a text that is searched for, so first
    // occurrence, case and separate counting do not apply. The text is read again here because the
    // steps above may have replaced it.
    if (fromHasLineOrEnd()) {
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
        CheckBox5->setChecked(false);
    }
}

void TForm9::toExit()
{
    // A counter rules out "replace in all stacks", and counting each occurrence needs both a
    // counter and an ordinary "From:" text. Running this twice gives the same result.
    if (toHasCounter() && !fromHasLineOrEnd())
        CheckBox3->setChecked(false);
    else
        CheckBox5->setChecked(false);
}

void TForm9::onlyFirstChecked()
{
    // "Only the first" and "each occurrence separately" exclude each other; the box clicked last
    // wins. eachOccurrenceChecked() does the same the other way round.
    CheckBox5->setChecked(false);
    if (fromHasLineOrEnd()) {
        CheckBox1->setChecked(false);
        focusTo();
    }
}

void TForm9::caseSensitiveChecked()
{
    if (fromHasLineOrEnd()) {
        CheckBox2->setChecked(false);
        focusTo();
    }
}

void TForm9::eachOccurrenceChecked()
{
    CheckBox1->setChecked(false);
    // Without a counter there is nothing to count, so the check is taken back and the focus goes
    // to "To:", where one can be entered.
    if (!toHasCounter() || fromHasLineOrEnd()) {
        CheckBox5->setChecked(false);
        focusTo();
    }
}

void TForm9::allStacksChecked()
{
    // The refusal comes first and returns, so a rejected click leaves the group box and the Group
    // mode untouched.
    if (toHasCounter()) {
        CheckBox3->setChecked(false);
        focusTo();
        return;
    }
    if (CheckBox4->isChecked()) {
        CheckBox4->setChecked(false);
        // setChecked() does not emit clicked, so groupClicked() will not run and the main window
        // has to be told here.
        if (setGroupMode)
            setGroupMode(false);
    }
}

void TForm9::groupClicked()
{
    if (setGroupMode)
        setGroupMode(CheckBox4->isChecked());
    CheckBox3->setChecked(false);
}

void TForm9::startExit()
{
    bool ok = false;
    const qint64 value = Edit1->text().trimmed().toLongLong(&ok);
    // Zero in any spelling, such as " 00 ", becomes "1". An empty text or one that is not a number
    // fails the conversion and stays as typed.
    if (ok && value == 0)
        Edit1->setText(u"1"_s);
}

void TForm9::okClicked()
{
    // Enter in a field presses OK without moving the focus, so the exit rules may not have run for
    // the latest text; these checks are repeated before the dialog closes.
    if (toHasCounter())
        CheckBox3->setChecked(false);
    if (fromHasLineOrEnd()) {
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
    }
    accept();
}

// ---------------------------------------------------------------- buttons

void TForm9::insertAtCaret(QComboBox *field, const QString &text)
{
    QLineEdit *edit = field->lineEdit();
    // A selection is kept and the text goes behind it. This matters right after ask(), which
    // selects all of "From:": with "ab" selected, F5 gives "ab{{CR}}" instead of wiping the text.
    // The caret is set last because setText() moves it to the end.
    const int at = edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
    QString value = edit->text();
    value.insert(at, text);
    edit->setText(value);
    edit->setCursorPosition(int(at + text.size()));
}

void TForm9::insertBreakClick()
{
    QComboBox *field = focusedField();
    // {{line}} and {{end}} cannot be combined with other text in "From:", so nothing is inserted
    // beside them. "To:" has no such limit.
    if (field == TntComboBox1 && fromHasLineOrEnd())
        return;
    insertAtCaret(field, u"{{CR}}"_s);
}

void TForm9::insertTabClick()
{
    QComboBox *field = focusedField();
    if (field == TntComboBox1 && fromHasLineOrEnd())
        return;
    insertAtCaret(field, u"{{TB}}"_s);
}

void TForm9::switchCounter(const QString &target, const QString &first, const QString &second)
{
    QString to = toText();
    // Only the opening part of a counter of another kind is exchanged, so its width survives: F8
    // turns "n{{000}}" into "n{{%000}}". Just the first match changes, and first is tried before
    // second. If neither is found, a new counter is appended, "n" becoming "n{{%0}}".
    qsizetype at = to.indexOf(first);
    if (at >= 0) {
        to.replace(at, first.size(), target);
    } else if ((at = to.indexOf(second)) >= 0) {
        to.replace(at, second.size(), target);
    } else {
        to += target + u"}}"_s;
    }
    setToText(to);
}

void TForm9::lineOrCounterClick()
{
    if (m_fromActive)
        setFromText(kLine + u'1');
    else
        switchCounter(u"{{0"_s, u"{{%0"_s, u"{{#0"_s);
}

void TForm9::endOrDailyClick()
{
    if (m_fromActive)
        setFromText(kEnd);
    else
        switchCounter(u"{{%0"_s, u"{{0"_s, u"{{#0"_s);
}

void TForm9::localCounterClick()
{
    if (!m_fromActive)
        switchCounter(u"{{#0"_s, u"{{0"_s, u"{{%0"_s);
}

void TForm9::lastSelectionClick()
{
    if (m_lastSelected.isEmpty())
        return;
    // a field holds one line: line breaks and tabs as their placeholders
    QString text = m_lastSelected;
    // The pair has to go before the single line feed, or a carriage return would be left in front
    // of each {{CR}}. "a\r\nb\tc" becomes "a{{CR}}b{{TB}}c", which replaces the whole text of the
    // active field.
    text.replace(u"\r\n"_s, u"{{CR}}"_s);
    text.replace(u'\n', u"{{CR}}"_s);
    text.replace(u'\t', u"{{TB}}"_s);
    if (m_fromActive)
        setFromText(text);
    else
        setToText(text);
}

// ---------------------------------------------------------------- showing

void TForm9::place(QWidget *mainWindow, int notesListHeight)
{
    // The size has to be settled first, as the centring below uses it. Without a visible main
    // window the position is left alone.
    adjustSize();
    if (!mainWindow || !mainWindow->isVisible())
        return;
    const QRect owner = mainWindow->frameGeometry();
    QRect r = frameGeometry();
    r.moveLeft(owner.left() + (owner.width() - r.width()) / 2);
    // With the main window's top at 50, a list height of 300 and a dialog 200 high, the top
    // becomes 50 + 300 - 100 = 250.
    r.moveTop(owner.top() + notesListHeight - r.height() / 2);
    if (const QScreen *screen = mainWindow->screen()) {
        const QRect area = screen->availableGeometry();
        // The inner qMax keeps the upper bound from falling below the lower one when the dialog is
        // larger than the screen; its top left corner then stays visible.
        r.moveLeft(qBound(area.left(), r.left(), qMax(area.left(), area.right() - r.width())));
        r.moveTop(qBound(area.top(), r.top(), qMax(area.top(), area.bottom() - r.height())));
    }
    move(r.topLeft());
}

bool TForm9::ask(const QString &title, QWidget *mainWindow, int notesListHeight)
{
    setWindowTitle(title);
    Edit1->setText(u"1"_s);
    place(mainWindow, notesListHeight);
    // The flag is set directly, since the previous run may have ended in "To:" and the focus event
    // only comes once the window is shown. With the old text selected, typing replaces it.
    setFromActive(true);
    TntComboBox1->setFocus(Qt::OtherFocusReason);
    TntComboBox1->lineEdit()->selectAll();
    return exec() == QDialog::Accepted;
}

} // namespace folivo
