#pragma once
// The compare dialog: the symbol the key follows, the kind of key, greater-or-equal
// or less-than, and the value to compare with. Each kind keeps its own symbol and
// value for as long as the program runs.

#include "notes/Compare.h"

#include <QDialog>
#include <QKeySequence>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace folivo {

class TForm11 final : public QDialog {
    Q_OBJECT
public:
    // today: the date of today in the date format, the first value for dates.
    explicit TForm11(const QString &today, QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr; // the symbol, lower case
    QLineEdit *Edit2 = nullptr; // the comparison value, lower case
    QRadioButton *RadioButton1 = nullptr; // "alphanumeric"
    QRadioButton *RadioButton2 = nullptr; // "numeric"
    QRadioButton *RadioButton3 = nullptr; // "by date"
    QCheckBox *CheckBox1 = nullptr;       // ">=    greater or equal"
    QToolButton *calendarButton = nullptr; // shown with "by date" while Edit2 has the focus
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;

    KeyKind kind() const;
    CompareOptions options() const;
    // Shows the dialog centred on the main window; true on "OK".
    bool ask();

    void setHelpKey(const QKeySequence &key);
    std::function<void(int topic)> onHelp;
    // The calendar window: the chosen date in the date format, empty when none.
    std::function<QString()> chooseDate;

    // "OK": closes only with a comparison value.
    void okClick();
    // Alt+D or the calendar button.
    void calendarClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void kindChosen();
    void fieldLeft();
    void centre();
    void updateCalendarButton();
    int m_kind = 2;
    std::array<QString, 3> m_symbols;
    std::array<QString, 3> m_values;
};

} // namespace folivo
