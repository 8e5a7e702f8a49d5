#pragma once
// The sort dialog: the symbol the key follows, the kind of key (text, number or
// date), the direction and the depth of the key. It lives as long as the main
// window, so the last choice is offered again.

#include "notes/StackSort.h"

#include <QDialog>
#include <QKeySequence>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace folivo {

class TForm8 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr; // the symbol, lower case
    QLineEdit *Edit2 = nullptr; // the depth in characters
    QRadioButton *RadioButton1 = nullptr; // "alphanumeric"
    QRadioButton *RadioButton2 = nullptr; // "numeric"
    QRadioButton *RadioButton3 = nullptr; // "by date"
    QCheckBox *CheckBox1 = nullptr;       // "ascending ( >= )"
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;

    KeyKind kind() const;
    // The choice as sort options (symbol, kind, direction, depth).
    SortOptions options() const;
    // Shows the dialog centred on the main window; true on "OK".
    bool ask();

    void setHelpKey(const QKeySequence &key);
    std::function<void(int topic)> onHelp;

    // Leaving the depth field: only its digits stay ("6" for dates).
    void Edit2Exit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void kindChosen();
    void centre();
};

} // namespace folivo
