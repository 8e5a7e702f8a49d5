/*
 * Keeps a separate symbol and value for each of three kinds of key and swaps them through two
 * shared fields as the kind changes. kindChosen() saves the fields under the old m_kind before it
 * loads the new pair. Leaving a field or pressing OK cleans up a numeric value, and options()
 * reads the fields themselves, so it belongs after okClick() has accepted.
 */
#include "notes/ui/TForm11.h"

#include "dialogs/TextRoutines.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace folivo {

TForm11::TForm11(const QString &today, QWidget *parent)
    : KeyDialog({QStringLiteral("TForm11"), tr("Compare and set filter ?"), tr("the text/number/date after (symbol) ?"),
                 tr(">=    greater or equal"), tr("or:   <      less than "), tr("Compare with:")},
                parent)
{
    m_values = {QStringLiteral("m"), QStringLiteral("1.0"), today};
    CheckBox1->setChecked(true);
    Edit1->installEventFilter(this);
    keepLowerCase(Edit2);
    Edit2->installEventFilter(this);
    calendarButton = new QToolButton(this);
    calendarButton->setObjectName(QStringLiteral("CalendarButton"));
    calendarButton->setText(QStringLiteral("..."));
    calendarButton->setToolTip(tr("Alt+D - Calendar"));
    calendarButton->setFocusPolicy(Qt::NoFocus);
    calendarButton->setVisible(false);
    valueRow->addWidget(calendarButton);

    auto *calendarKey = new QAction(this);
    calendarKey->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    addAction(calendarKey);
    connect(calendarKey, &QAction::triggered, this, &TForm11::calendarClick);
    connect(calendarButton, &QToolButton::clicked, this, &TForm11::calendarClick);
    connect(okButton, &QPushButton::clicked, this, &TForm11::okClick);

    RadioButton3->setChecked(true);
    m_kind = 2;
    Edit1->setText(m_symbols[2]);
    Edit2->setText(m_values[2]);
}

void TForm11::kindChosen()
{
    // the kind that was shown keeps what was typed for it
    m_symbols[m_kind] = Edit1->text();
    m_values[m_kind] = Edit2->text();
    // Changes only after both saves: set earlier, the old kind's text would land in the new kind's
    // slot. The value of kind() is the array index 0 to 2, so its order must match the first
    // values given in the constructor.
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
    return KeyDialog::eventFilter(watched, event);
}

void TForm11::calendarClick()
{
    if (kind() != KeyKind::Date || !chooseDate)
        return;
    const QString date = chooseDate();
    // An empty date means that none was chosen, and the value already in the field stays.
    if (!date.isEmpty())
        Edit2->setText(date.toLower());
    Edit2->setFocus();
}

void TForm11::okClick()
{
    // OK can be triggered while the focus is still in a field, so the clean-up runs here as well.
    // It comes before the empty check because a numeric value may have nothing left after it.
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

} // namespace folivo
