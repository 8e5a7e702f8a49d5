/*
 * Builds and runs a modal dialog that asks for a symbol, a kind of key and a value, with its
 * wording taken from the given texts. The constructor creates the widgets, ask shows them and
 * waits for the answer, and kind reads the choice afterwards. The texts are read once, and only
 * the title is kept for later calls.
 */
#include "notes/ui/KeyDialog.h"

#include "dialogs/ui/WindowPlacement.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace folivo {

namespace {
// The help topic of both dialogs.
constexpr int kHelpTopic = 7;
} // namespace

// Qt parents own all widgets, so nothing is deleted by hand. No radio button is checked here, and
// OK gets its look and default role but no connection: accepting the dialog is up to the code that
// uses okButton.
KeyDialog::KeyDialog(const Texts &texts, QWidget *parent) : QDialog(parent), m_title(texts.title)
{
    setObjectName(texts.objectName);
    setWindowTitle(m_title);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(texts.symbolPrompt, this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    keepLowerCase(Edit1);
    layout->addWidget(Edit1);

    auto *box = new QGroupBox(this);
    auto *grid = new QGridLayout(box);
    RadioButton1 = new QRadioButton(tr("alphanumeric"), box);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(tr("numeric"), box);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(tr("by date"), box);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    CheckBox1 = new QCheckBox(texts.direction, box);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    grid->addWidget(RadioButton1, 0, 0);
    grid->addWidget(RadioButton2, 1, 0);
    grid->addWidget(RadioButton3, 2, 0);
    grid->addWidget(CheckBox1, 0, 1);
    grid->addWidget(new QLabel(texts.otherwise, box), 1, 1);
    layout->addWidget(box);

    layout->addWidget(new QLabel(texts.valuePrompt, this));
    valueRow = new QHBoxLayout;
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    valueRow->addWidget(Edit2);
    layout->addLayout(valueRow);

    auto *buttons = new QHBoxLayout;
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("OKButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    helpButton = new QPushButton(tr("Help"), this);
    helpButton->setObjectName(QStringLiteral("HelpButton"));
    // Keeps Enter on OK: an auto-default button could become the default one when it gets the
    // focus.
    helpButton->setAutoDefault(false);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);
    layout->addLayout(buttons);

    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The handler is tested at the click, so it can be set after construction, and without one the
    // button does nothing.
    connect(helpButton, &QPushButton::clicked, this, [this] {
        if (onHelp)
            onHelp(kHelpTopic);
    });
    // The clicked signal comes from the user's choice and not from setChecked, so presetting a
    // kind in code does not run kindChosen.
    for (QRadioButton *radio : {RadioButton1, RadioButton2, RadioButton3})
        connect(radio, &QRadioButton::clicked, this, [this] { kindChosen(); });
}

// Listens to textEdited, which setText does not emit, so the correction does not trigger itself.
// As setText moves the caret to the end, it is put back: typing B after a in "ac" gives "abc" with
// the caret still at 2.
void KeyDialog::keepLowerCase(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString lower = text.toLower();
        if (lower == text)
            return;
        const int caret = edit->cursorPosition();
        edit->setText(lower);
        edit->setCursorPosition(caret);
    });
}

// The key clicks the Help button, so both ways share one handler. An empty key adds nothing; each
// further call adds another key and keeps the earlier ones.
void KeyDialog::setHelpKey(const QKeySequence &key)
{
    if (key.isEmpty())
        return;
    auto *help = new QAction(this);
    help->setShortcut(key);
    addAction(help);
    connect(help, &QAction::triggered, helpButton, &QPushButton::click);
}

// Date is also the answer when no button is checked, so a kind should be preset before it is
// relied on.
KeyKind KeyDialog::kind() const
{
    if (RadioButton1->isChecked())
        return KeyKind::Alphanumeric;
    if (RadioButton2->isChecked())
        return KeyKind::Numeric;
    return KeyKind::Date;
}

bool KeyDialog::ask()
{
    // The title is set again for each run, in case it was changed during an earlier one. The size
    // is adjusted before centring, because the position depends on it.
    setWindowTitle(m_title);
    adjustSize();
    CentreOverOwner(this);
    Edit1->setFocus();
    return exec() == QDialog::Accepted;
}

} // namespace folivo
