#include "notes/ui/TForm11.h"

#include "dialogs/ui/WindowPlacement.h"

#include "dialogs/TextRoutines.h"

#include <QAction>
#include <QApplication>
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
#include <QToolButton>
#include <QVBoxLayout>

namespace folivo {

namespace {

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

TForm11::TForm11(const QString &today, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm11"));
    setWindowTitle(tr("Compare and set filter ?"));
    m_values = {QStringLiteral("m"), QStringLiteral("1.0"), today};

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("the text/number/date after (symbol) ?"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    keepLowerCase(Edit1);
    Edit1->installEventFilter(this);
    layout->addWidget(Edit1);

    auto *box = new QGroupBox(this);
    auto *grid = new QGridLayout(box);
    RadioButton1 = new QRadioButton(tr("alphanumeric"), box);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(tr("numeric"), box);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(tr("by date"), box);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    CheckBox1 = new QCheckBox(tr(">=    greater or equal"), box);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    grid->addWidget(RadioButton1, 0, 0);
    grid->addWidget(RadioButton2, 1, 0);
    grid->addWidget(RadioButton3, 2, 0);
    grid->addWidget(CheckBox1, 0, 1);
    grid->addWidget(new QLabel(tr("or:   <      less than "), box), 1, 1);
    layout->addWidget(box);

    layout->addWidget(new QLabel(tr("Compare with:"), this));
    auto *valueRow = new QHBoxLayout;
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    keepLowerCase(Edit2);
    Edit2->installEventFilter(this);
    valueRow->addWidget(Edit2);
    calendarButton = new QToolButton(this);
    calendarButton->setObjectName(QStringLiteral("CalendarButton"));
    calendarButton->setText(QStringLiteral("..."));
    calendarButton->setToolTip(tr("Alt+D - Calendar"));
    calendarButton->setFocusPolicy(Qt::NoFocus);
    calendarButton->setVisible(false);
    valueRow->addWidget(calendarButton);
    layout->addLayout(valueRow);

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

    auto *calendarKey = new QAction(this);
    calendarKey->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    addAction(calendarKey);
    connect(calendarKey, &QAction::triggered, this, &TForm11::calendarClick);
    connect(calendarButton, &QToolButton::clicked, this, &TForm11::calendarClick);
    connect(okButton, &QPushButton::clicked, this, &TForm11::okClick);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [this] {
        if (onHelp)
            onHelp(7);
    });
    for (QRadioButton *radio : {RadioButton1, RadioButton2, RadioButton3})
        connect(radio, &QRadioButton::clicked, this, [this] { kindChosen(); });

    RadioButton3->setChecked(true);
    m_kind = 2;
    Edit1->setText(m_symbols[2]);
    Edit2->setText(m_values[2]);
}

void TForm11::setHelpKey(const QKeySequence &key)
{
    if (key.isEmpty())
        return;
    auto *help = new QAction(this);
    help->setShortcut(key);
    addAction(help);
    connect(help, &QAction::triggered, helpButton, &QPushButton::click);
}

KeyKind TForm11::kind() const
{
    if (RadioButton1->isChecked())
        return KeyKind::Alphanumeric;
    if (RadioButton2->isChecked())
        return KeyKind::Numeric;
    return KeyKind::Date;
}

void TForm11::kindChosen()
{
    // the kind that was shown keeps what was typed for it
    m_symbols[m_kind] = Edit1->text();
    m_values[m_kind] = Edit2->text();
    m_kind = int(kind());
    Edit1->setText(m_symbols[m_kind]);
    Edit2->setText(m_values[m_kind]);
    updateCalendarButton();
}

void TForm11::fieldLeft()
{
    if (kind() == KeyKind::Numeric)
        Edit2->setText(ExtractNumber(Edit2->text()));
}

void TForm11::updateCalendarButton()
{
    calendarButton->setVisible(kind() == KeyKind::Date && Edit2->hasFocus());
}

bool TForm11::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 || watched == Edit2) {
        if (event->type() == QEvent::FocusOut) {
            fieldLeft();
            if (watched == Edit2 && QApplication::focusWidget() != calendarButton)
                calendarButton->setVisible(false);
        } else if (event->type() == QEvent::FocusIn && watched == Edit2) {
            updateCalendarButton();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm11::calendarClick()
{
    if (kind() != KeyKind::Date || !chooseDate)
        return;
    const QString date = chooseDate();
    if (!date.isEmpty())
        Edit2->setText(date.toLower());
    Edit2->setFocus();
}

void TForm11::okClick()
{
    fieldLeft();
    if (Edit2->text().isEmpty()) {
        Edit2->setFocus();
        return;
    }
    m_symbols[m_kind] = Edit1->text();
    m_values[m_kind] = Edit2->text();
    accept();
}

CompareOptions TForm11::options() const
{
    CompareOptions o;
    o.symbol = Edit1->text();
    o.kind = kind();
    o.greaterOrEqual = CheckBox1->isChecked();
    o.value = Edit2->text();
    return o;
}

void TForm11::centre()
{
    adjustSize();
    CentreOverOwner(this);
}

bool TForm11::ask()
{
    setWindowTitle(tr("Compare and set filter ?"));
    centre();
    Edit1->setFocus();
    return exec() == QDialog::Accepted;
}

} // namespace folivo
