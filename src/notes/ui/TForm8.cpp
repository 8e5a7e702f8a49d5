/*
 * Offers the sort options and resets depth and direction to fixed defaults whenever the kind of
 * key changes. The depth is cleaned by Edit2Exit(), both when its field loses the focus and just
 * before OK accepts, so options() should be read after that.
 */
#include "notes/ui/TForm8.h"

#include "dialogs/TextRoutines.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace folivo {

TForm8::TForm8(QWidget *parent)
    : KeyDialog({QStringLiteral("TForm8"), tr("Sort the stack ?"), tr("by text/number/date after (symbol) ?"),
                 tr("ascending ( >= )"), tr("or:  descending ( < )"), tr("Sorting depth in characters ?")},
                parent)
{
    Edit2->installEventFilter(this);
    connect(okButton, &QPushButton::clicked, this, [this] {
        Edit2Exit();
        accept();
    });
    RadioButton1->setChecked(true);
    kindChosen();
}

void TForm8::kindChosen()
{
    // A depth typed earlier is lost here: 12 entered for text becomes 10 on a change to numbers.
    // Dates take no typed depth, so their field is emptied and disabled.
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
    // Runs for dates too when OK is pressed, so the empty, disabled field still yields a depth.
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
    return KeyDialog::eventFilter(watched, event);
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

} // namespace folivo
