#pragma once
// The calendar window: one month calendar showing a date. Enter or a double
// click picks the shown date; Esc closes without a pick. The arrow keys move by
// a day or a week, PgUp/PgDn by a month, Home/End by a year.

#include <QDate>
#include <QDialog>
#include <QKeySequence>

#include <functional>

class QCalendarWidget;

namespace folivo {

class TForm5 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(const QDate &today, QWidget *parent = nullptr);

    QDate shownDate() const;
    // The picked date, invalid without a pick.
    QDate pickedDate() const { return m_picked; }

    // The main window's help shortcut; it opens the help topic 9.
    void setHelpKey(const QKeySequence &key);
    std::function<void(int topic)> onHelp;

    QCalendarWidget *MonthCalendar1 = nullptr;

    void pick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showDate(const QDate &date);

    QDate m_picked;
};

} // namespace folivo
