#pragma once
// The compare dialog: the symbol the key follows, the kind of key, greater-or-equal
// or less-than, and the value to compare with. Each kind keeps its own symbol and
// value for as long as the program runs.

#include "notes/Compare.h"
#include "notes/ui/KeyDialog.h"

#include <array>

class QToolButton;

namespace folivo {

class TForm11 final : public KeyDialog {
    Q_OBJECT
public:
    // today: the date of today in the date format, the first value for dates.
    explicit TForm11(const QString &today, QWidget *parent = nullptr);

    QToolButton *calendarButton = nullptr; // shown with "by date" while Edit2 has the focus

    CompareOptions options() const;

    // The calendar window: the chosen date in the date format, empty when none.
    std::function<QString()> chooseDate;

    // "OK": closes only with a comparison value.
    void okClick();
    // Alt+D or the calendar button.
    void calendarClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void kindChosen() override;

private:
    void fieldLeft();
    void updateCalendarButton();
    int m_kind = 2;
    std::array<QString, 3> m_symbols;
    std::array<QString, 3> m_values;
};

} // namespace folivo
