#pragma once
// The yomano window: a month calendar and the chosen day as a civil date, as a
// Hebrew date in Latin letters and in Hebrew letters. A click on one of the three
// texts copies it; keys move the chosen day by a day, a week, a month or a year.

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLabel;

namespace folivo::yomano {

class ClickPanel;

class TForm1 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)
public:
    // today: the day chosen at start.
    explicit TForm1(QDate today, QWidget *parent = nullptr);

    QDate chosenDay() const;

    // The month and year steps: the day is kept, except that it becomes 28 in
    // February (also in leap years) and 30 in a month of 30 days.
    static QDate stepMonth(QDate day, int months);
    static QDate stepYear(QDate day, int years);

    QCalendarWidget *MonthCalendar1 = nullptr;
    QLabel *Label6 = nullptr;
    ClickPanel *Panel1 = nullptr;
    ClickPanel *Panel2 = nullptr;
    ClickPanel *TntPanel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(QDate day);
    void refreshPanels();
    void copyPanel(const ClickPanel *panel);
    bool handleKey(int key);
    void centreOnScreen();
};

} // namespace folivo::yomano
