/*
 * Turns button clicks and keys into calls on the calculator member and shows its texts after each
 * one. The constructor ties the buttons to their actions through button(), and keyPressEvent
 * clicks the button that matches a key, so both ways meet in press(), which acts, refreshes and
 * then reports a division by zero. Esc and the help key go round press(). prepare() belongs before
 * each showing: it clears the last result and sets the mode that decides what strip() does. The
 * outcome waits in m_result, which the owner reads after the window has closed.
 */
#include "editor/ui/TForm30.h"

#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WindowPlacement.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace folivo {

namespace {
constexpr int kHelpTopic = 9;
}

TForm30::TForm30(Calculator::Separators separators, QWidget *parent)
    : QDialog(parent), calculator(std::move(separators))
{
    setObjectName(QStringLiteral("TForm30"));
    setWindowTitle(tr("Calculator"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The children made here refuse the focus, so the window itself has to accept it; otherwise
    // keyPressEvent would get no keys.
    setFocusPolicy(Qt::StrongFocus);

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setLineWrapMode(QTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setMinimumHeight(160);
    // Builds one read-only, right-aligned display line. The object name is set because the three
    // lines are otherwise alike.
    const auto display = [this](const char *name) {
        auto *memo = new QLineEdit(this);
        memo->setObjectName(QString::fromLatin1(name));
        memo->setReadOnly(true);
        memo->setFocusPolicy(Qt::NoFocus);
        memo->setAlignment(Qt::AlignRight);
        return memo;
    };
    Memo2 = display("Memo2");
    Memo3 = display("Memo3");
    Memo4 = display("Memo4");
    Memo2->setToolTip(tr("Result"));
    Memo3->setToolTip(tr("Memory"));

    // The index is the digit, not the number in the name: digitNames[0] is "Button10",
    // digitNames[7] is "Button7".
    static const char *const digitNames[10] = {"Button10", "Button1", "Button2", "Button3", "Button4",
                                               "Button5",  "Button6", "Button7", "Button8", "Button9"};
    for (int d = 0; d < 10; ++d) {
        // d is captured by value, as the action runs long after the loop has ended. For d = 7 the
        // sum u'0' + 7 gives u'7', the character passed to the calculator.
        digitButtons[d] = button(digitNames[d], QString::number(d), QString(),
                                 [this, d] { calculator.digit(char16_t(u'0' + d)); });
    }
    Button11 = button("Button11", QStringLiteral("."), QString(), [this] { calculator.point(); });
    Button16 = button("Button16", QStringLiteral("+  &A"), QString(), [this] { calculator.operatorKey(Calculator::Plus); });
    Button15 = button("Button15", QStringLiteral("-  &S"), QString(), [this] { calculator.operatorKey(Calculator::Minus); });
    Button14 = button("Button14", QStringLiteral("*  &M"), QString(), [this] { calculator.operatorKey(Calculator::Times); });
    Button13 = button("Button13", QStringLiteral("/  &D"), QString(), [this] { calculator.operatorKey(Calculator::Divide); });
    Button12 = button("Button12", QStringLiteral(" %  &P"), QString(), [this] { calculator.percent(); });
    Button17 = button("Button17", QStringLiteral("="), tr("Enter"), [this] { calculator.equals(); });
    Button20 = button("Button20", QStringLiteral("<---   BS"), tr("Backspace"), [this] { calculator.backspace(); });
    Button21 = button("Button21", QStringLiteral("C&E   "), QString(), [this] { calculator.clearEntry(); });
    Button22 = button("Button22", QStringLiteral("&C"), QString(), [this] { calculator.clearAll(); });
    Button25 = button("Button25", QStringLiteral("+M  F5"), QString(), [this] { calculator.memoryAdd(); });
    Button26 = button("Button26", QStringLiteral("- M  F6"), QString(), [this] { calculator.memorySubtract(); });
    Button27 = button("Button27", QStringLiteral("RM  F7"), QString(), [this] { calculator.memoryRecall(); });
    Button28 = button("Button28", QStringLiteral("CM  F8"), QString(), [this] { calculator.memoryClear(); });
    Button30 = button("Button30", QStringLiteral("&OK"), QString(), [this] { ok(); });
    Button18 = button("Button18", QStringLiteral("Strip &R"), QString(), [this] { strip(); });
    Button19 = button("Button19", QStringLiteral("Help"), QString(), [this] { help(); });

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(3);
    grid->addWidget(Memo1, 0, 0, 1, 5);
    grid->addWidget(Memo2, 1, 0, 1, 5);
    grid->addWidget(Memo4, 2, 0, 1, 5);
    grid->addWidget(Memo3, 3, 0, 1, 5);
    // the keypad's layout: 7 8 9 / 4 5 6 / 1 2 3 / 0 .
    const int rows[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    // The keypad begins at grid row 4, below the tape and the three display lines: r = 0, c = 0
    // puts digit 7 at row 4, column 0, and r = 2, c = 1 puts digit 2 at row 6, column 1.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            grid->addWidget(digitButtons[rows[r][c]], 4 + r, c);
    }
    grid->addWidget(digitButtons[0], 7, 0, 1, 2);
    grid->addWidget(Button11, 7, 2);
    grid->addWidget(Button13, 4, 3);
    grid->addWidget(Button14, 5, 3);
    grid->addWidget(Button15, 6, 3);
    grid->addWidget(Button16, 7, 3);
    grid->addWidget(Button12, 4, 4);
    grid->addWidget(Button20, 5, 4);
    grid->addWidget(Button21, 6, 4);
    grid->addWidget(Button22, 7, 4);
    grid->addWidget(Button25, 8, 0);
    grid->addWidget(Button26, 8, 1);
    grid->addWidget(Button27, 8, 2);
    grid->addWidget(Button28, 8, 3);
    grid->addWidget(Button17, 8, 4);
    grid->addWidget(Button18, 9, 0, 1, 2);
    grid->addWidget(Button19, 9, 2);
    grid->addWidget(Button30, 9, 3, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize); // sized to its contents
    refresh();
}

// Makes a button whose click runs act through press(), so an action needs no refresh of its own.
// An empty hint means no tooltip. The window owns the button as its parent.
QPushButton *TForm30::button(const char *name, const QString &caption, const QString &hint, std::function<void()> act)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    // Push buttons in a dialog are auto-default unless told otherwise; switched off here, none of
    // them becomes the default button that Enter would trigger.
    b->setAutoDefault(false);
    // the access keys are the window's key table's, not delayed button clicks
    b->setShortcut(QKeySequence());
    if (!hint.isEmpty())
        b->setToolTip(hint);
    // act is moved into the connection and lives there as long as the button; each click hands
    // press() a copy.
    connect(b, &QPushButton::clicked, this, [this, act = std::move(act)] { press(act); });
    return b;
}

// The displays are brought up to date before the message appears, so the user sees the state that
// led to it. The refresh also runs after ok() and strip() have closed the window, which does no
// harm because m_result is already set.
void TForm30::press(std::function<void()> act)
{
    act();
    refresh();
    if (calculator.divisionByZero())
        ShowDialog(kError, tr("Division by zero !"));
}

// Reads all texts anew from the calculator, which holds the state; the widgets are mere displays.
// The tape is replaced only when its text differs, so a key that adds nothing to it leaves the
// user's scroll position alone.
void TForm30::refresh()
{
    Memo2->setText(calculator.accumulatorText());
    Memo3->setText(calculator.memoryText());
    Memo4->setText(calculator.entry());
    const QString tape = calculator.tapeText();
    if (Memo1->toPlainText() != tape) {
        Memo1->setPlainText(tape);
        // Alignment belongs to each text block, so it is laid over the whole document once the new
        // text is in. Merging changes the alignment and keeps the other block settings.
        QTextCursor all(Memo1->document());
        all.select(QTextCursor::Document);
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        all.mergeBlockFormat(right);
        // Scrolls to the end, where the latest lines of the tape stand.
        Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
    }
}

// Without the clearing, a window used again could still report the result of its previous showing.
// The mode must be set before the user can reach strip(). Showing the window is left to the
// caller.
void TForm30::prepare(bool editorMode)
{
    m_editorMode = editorMode;
    m_result.clear();
    calculator.showing();
    refresh();
}

// Runs at each showing, so the window is centred anew and takes the focus back each time; the keys
// depend on that focus.
void TForm30::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOverOwner(this);
    setFocus();
}

// The result is stored before accept(), because closing may at once return control to code that
// reads resultText().
void TForm30::ok()
{
    m_result = calculator.result();
    accept();
}

// An empty tape does nothing and leaves the window open. In editor mode the tape becomes the
// result and the window closes; otherwise onStrip gets it, if one is set, and m_result stays as it
// was.
void TForm30::strip()
{
    const QString tape = calculator.tapeText();
    if (tape.isEmpty())
        return;
    if (m_editorMode) {
        m_result = tape;
        accept();
    } else if (onStrip) {
        onStrip(tape);
    }
}

void TForm30::help()
{
    if (onHelp)
        onHelp(kHelpTopic);
}

// The keypad flag is taken out of modifiers but kept in keypad: a keypad "+" then counts as a key
// without modifiers, while the comma can still be told apart by where it was typed.
void TForm30::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    const int key = event->key();
    // Compared before the key table, so a help key that is also in the table, such as F5, opens
    // the help and does not reach the calculator.
    if (QKeySequence(event->keyCombination()) == m_helpKey) {
        help();
        return;
    }
    // Stays null when nothing matches. Digits are found by distance: Key_7 - Key_0 = 7 gives
    // digitButtons[7]. Shift is let through because many layouts need it for "+", "*" or "%". A
    // comma counts as the point only from the keypad, where some layouts have it as the decimal
    // key.
    QPushButton *b = nullptr;
    // Alt must be the sole modifier here; Alt+Shift+A matches neither branch.
    if (modifiers == Qt::AltModifier) {
        switch (key) {
        case Qt::Key_A: b = Button16; break;
        case Qt::Key_S: b = Button15; break;
        case Qt::Key_M: b = Button14; break;
        case Qt::Key_D: b = Button13; break;
        case Qt::Key_P: b = Button12; break;
        case Qt::Key_E: b = Button21; break;
        case Qt::Key_C: b = Button22; break;
        case Qt::Key_O: b = Button30; break;
        case Qt::Key_R: b = Button18; break;
        default: break;
        }
    } else if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
        // the main keyboard's operator keys too: many keyboards have no keypad
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            b = digitButtons[key - Qt::Key_0];
        else if (key == Qt::Key_Period || (keypad && key == Qt::Key_Comma))
            b = Button11;
        else if (key == Qt::Key_Plus)
            b = Button16;
        else if (key == Qt::Key_Minus)
            b = Button15;
        else if (key == Qt::Key_Asterisk)
            b = Button14;
        else if (key == Qt::Key_Slash)
            b = Button13;
        else if (key == Qt::Key_Percent)
            b = Button12;
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            b = Button17;
        else if (key == Qt::Key_Backspace)
            b = Button20;
        else if (key == Qt::Key_F5)
            b = Button25;
        else if (key == Qt::Key_F6)
            b = Button26;
        else if (key == Qt::Key_F7)
            b = Button27;
        else if (key == Qt::Key_F8)
            b = Button28;
        else if (key == Qt::Key_Escape) {
            // Cleared before closing, so the owner finds an empty result and can tell Esc from
            // "OK".
            m_result.clear();
            reject();
            return;
        }
    }
    if (b) {
        // Clicking the button, instead of calling the action, keeps keys and mouse on the same
        // path through press().
        b->click();
        return;
    }
    // The base class is not called, so the dialog's own handling of Enter and Esc stays out of
    // play; an unmatched key is just left unaccepted.
    event->ignore();
}

} // namespace folivo
