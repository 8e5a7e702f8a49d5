#include "notes/ui/TForm8.h"

#include "dialogs/ui/WindowPlacement.h"

#include "dialogs/TextRoutines.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace folivo {

namespace {

// Typing in a lower-case field gives lower-case text, the caret staying put.
void keepLowerCase(QLineEdit *edit)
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

} // namespace

TForm8::TForm8(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm8"));
    setWindowTitle(tr("Sort the stack ?"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("by text/number/date after (symbol) ?"), this));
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
    CheckBox1 = new QCheckBox(tr("ascending ( >= )"), box);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    grid->addWidget(RadioButton1, 0, 0);
    grid->addWidget(RadioButton2, 1, 0);
    grid->addWidget(RadioButton3, 2, 0);
    grid->addWidget(CheckBox1, 0, 1);
    grid->addWidget(new QLabel(tr("or:  descending ( < )"), box), 1, 1);
    layout->addWidget(box);

    layout->addWidget(new QLabel(tr("Sorting depth in characters ?"), this));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->installEventFilter(this);
    layout->addWidget(Edit2);

    auto *buttons = new QHBoxLayout;
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("OKButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    helpButton = new QPushButton(tr("Help"), this);
    helpButton->setObjectName(QStringLiteral("HelpButton"));
    helpButton->setAutoDefault(false);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, [this] {
        Edit2Exit();
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [this] {
        if (onHelp)
            onHelp(7);
    });
    for (QRadioButton *radio : {RadioButton1, RadioButton2, RadioButton3}) {
        connect(radio, &QRadioButton::clicked, this, [this] { kindChosen(); });
    }

    RadioButton1->setChecked(true);
    kindChosen();
}

void TForm8::setHelpKey(const QKeySequence &key)
{
    if (key.isEmpty())
        return;
    auto *help = new QAction(this);
    help->setShortcut(key);
    addAction(help);
    connect(help, &QAction::triggered, helpButton, &QPushButton::click);
}

KeyKind TForm8::kind() const
{
    if (RadioButton2->isChecked())
        return KeyKind::Numeric;
    if (RadioButton3->isChecked())
        return KeyKind::Date;
    return KeyKind::Alphanumeric;
}

void TForm8::kindChosen()
{
    switch (kind()) {
    case KeyKind::Alphanumeric:
        Edit2->setEnabled(true);
        Edit2->setText(QStringLiteral("30"));
        CheckBox1->setChecked(true);
        break;
    case KeyKind::Numeric:
        Edit2->setEnabled(true);
        Edit2->setText(QStringLiteral("10"));
        CheckBox1->setChecked(false);
        break;
    case KeyKind::Date:
        Edit2->clear();
        Edit2->setEnabled(false);
        CheckBox1->setChecked(false);
        break;
    }
}

void TForm8::Edit2Exit()
{
    if (RadioButton3->isChecked()) {
        Edit2->setText(QStringLiteral("6"));
        return;
    }
    Edit2->setText(DigitsOnly(Edit2->text()));
}

bool TForm8::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit2 && event->type() == QEvent::FocusOut && Edit2->isEnabled())
        Edit2Exit();
    return QDialog::eventFilter(watched, event);
}

SortOptions TForm8::options() const
{
    SortOptions o;
    o.symbol = Edit1->text();
    o.kind = kind();
    o.ascending = CheckBox1->isChecked();
    o.depth = Edit2->text();
    return o;
}

void TForm8::centre()
{
    adjustSize();
    CentreOverOwner(this);
}

bool TForm8::ask()
{
    setWindowTitle(tr("Sort the stack ?"));
    centre();
    Edit1->setFocus();
    return exec() == QDialog::Accepted;
}

} // namespace folivo
