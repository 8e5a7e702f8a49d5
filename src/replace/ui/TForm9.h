#pragma once
// The replace dialog: "From:" and "To:" with their histories, the start value
// of the local counter, the options, and tool buttons that put placeholders
// into the fields. It lives as long as the main window and keeps its field
// texts and options between runs. The rules that keep the options consistent
// with the fields are enforced here, while the dialog is open.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace folivo {

class TForm9 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget *parent = nullptr);

    QComboBox *TntComboBox1 = nullptr; // "From:"
    QComboBox *TntComboBox2 = nullptr; // "To:"
    QLineEdit *Edit1 = nullptr;        // "Start #"
    QCheckBox *CheckBox1 = nullptr;    // only the first occurrence per note
    QCheckBox *CheckBox5 = nullptr;    // each occurrence separately (counter)
    QCheckBox *CheckBox2 = nullptr;    // case sensitive
    QCheckBox *CheckBox3 = nullptr;    // replace in all stacks
    QCheckBox *CheckBox4 = nullptr;    // group
    QToolButton *ToolButton1 = nullptr; // {{CR}} (F5)
    QToolButton *ToolButton3 = nullptr; // {{TB}} (F6)
    QToolButton *ToolButton4 = nullptr; // "Line" / "Cntr." (F7)
    QToolButton *ToolButton7 = nullptr; // "End" / "% Cntr." (F8)
    QToolButton *ToolButton9 = nullptr; // "# Cntr." (F9)
    QLabel *Label4 = nullptr;           // "Alt+L"
    QPushButton *Button1 = nullptr;     // OK
    QPushButton *Button2 = nullptr;     // Cancel
    QPushButton *Button3 = nullptr;     // Help

    QString fromText() const;
    QString toText() const;
    void setFromText(const QString &text);
    void setToText(const QString &text);
    // The drop-down entries of the two fields; the field texts stay.
    void setHistories(const QStringList &from, const QStringList &to, int visibleLines);

    // The selection mode leaves out the line and end buttons and the options
    // that work on notes.
    void setSelectionMode(bool on);
    // Shows the dialog with the title, "Start #" set to "1" and the focus in
    // "From:", placed over the main window: centred horizontally, its vertical
    // centre at the main window's top plus notesListHeight. True on OK.
    bool ask(const QString &title, QWidget *mainWindow, int notesListHeight);

    // The editor's last selected text (Alt+L puts it into the focused field).
    void setLastSelectedText(const QString &text);

    // The main window's Group mode follows the "group" box.
    std::function<void(bool on)> setGroupMode;
    std::function<void(int topic)> onHelp;
    void setHelpKey(const QKeySequence &key);

    bool toHasCounter() const;
    bool fromHasLineOrEnd() const;

    // The dialog rules.
    void fromExit();                 // leaving "From:"
    void toExit();                   // leaving "To:"
    void onlyFirstChecked();         // "only the first occurrence" checked
    void caseSensitiveChecked();     // "case sensitive" checked
    void eachOccurrenceChecked();    // "each occurrence separately" checked
    void allStacksChecked();         // "replace in all stacks" checked
    void groupClicked();             // "group" clicked
    void startExit();                // leaving "Start #"
    void okClicked();

    // The tool buttons.
    void insertBreakClick();         // F5
    void insertTabClick();           // F6
    void lineOrCounterClick();       // F7
    void endOrDailyClick();          // F8
    void localCounterClick();        // F9
    void lastSelectionClick();       // Alt+L

    // "From:" holds the focus: the line and end buttons act on it.
    bool fromActive() const { return m_fromActive; }
    // Follows the focus; captions and the "# Cntr." button go with it.
    void setFromActive(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *focusedField() const;
    void insertAtCaret(QComboBox *field, const QString &text);
    void focusTo();
    void switchCounter(const QString &target, const QString &first, const QString &second);
    void place(QWidget *mainWindow, int notesListHeight);

    bool m_fromActive = true;
    bool m_selectionMode = false;
    QString m_lastSelected;
};

} // namespace folivo
