#pragma once
// The frame the sort and the compare dialog share: the symbol the key follows
// (typed in lower case), the kind of key (alphanumeric, numeric or by date)
// with the direction beside it, a second field below, and "OK", "Cancel" and
// "Help". Such a dialog lives as long as the main window, so the last choice
// is offered again.

#include "notes/StackSort.h"

#include <QDialog>
#include <QKeySequence>
#include <QString>

#include <functional>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace folivo {

class KeyDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit *Edit1 = nullptr; // the symbol, lower case
    QLineEdit *Edit2 = nullptr; // the depth (sort) or the value (compare)
    QRadioButton *RadioButton1 = nullptr; // "alphanumeric"
    QRadioButton *RadioButton2 = nullptr; // "numeric"
    QRadioButton *RadioButton3 = nullptr; // "by date"
    QCheckBox *CheckBox1 = nullptr; // the direction
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;

    KeyKind kind() const;
    // Shows the dialog centred on the main window, the symbol field focused;
    // true on "OK".
    bool ask();

    void setHelpKey(const QKeySequence &key);
    std::function<void(int topic)> onHelp;

protected:
    struct Texts {
        QString objectName;
        QString title;
        QString symbolPrompt; // above the symbol field
        QString direction; // the check box
        QString otherwise; // beside it, below
        QString valuePrompt; // above the second field
    };
    KeyDialog(const Texts &texts, QWidget *parent);

    // Typing in a lower-case field gives lower-case text, the caret staying put.
    static void keepLowerCase(QLineEdit *edit);
    // A kind of key was clicked.
    virtual void kindChosen() = 0;
    // The row of the second field, for what goes beside it.
    QHBoxLayout *valueRow = nullptr;

private:
    QString m_title;
};

} // namespace folivo
