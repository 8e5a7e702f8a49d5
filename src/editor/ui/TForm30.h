#pragma once
// The calculator window: an adding machine with a paper tape, the accumulator,
// the memory and the entry. No button takes the focus; every key works through
// the window's own key table. "OK" closes with the accumulator as the result,
// "Strip R" hands over the tape, Esc closes without a result. The state lives
// as long as the window, across closing and opening it again.

#include "editor/Calculator.h"

#include <QDialog>
#include <QKeySequence>

#include <functional>

class QLineEdit;
class QPushButton;
class QTextEdit;

namespace folivo {

class TForm30 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm30(Calculator::Separators separators, QWidget *parent = nullptr);

    // Before each showing: the entry is emptied, the operator is "+"; the
    // accumulator, the memory and the tape stay.
    void prepare(bool editorMode);
    bool editorMode() const { return m_editorMode; }
    // Empty after Esc; the accumulator ("OK") or the tape ("Strip R" in editor mode).
    const QString &resultText() const { return m_result; }

    // The key of the main window's "Help"; it opens the help topic 9.
    void setHelpKey(const QKeySequence &key) { m_helpKey = key; }
    std::function<void(int topic)> onHelp;
    // "Strip R" outside editor mode: the tape for the clipboard; the window stays.
    std::function<void(const QString &tape)> onStrip;

    Calculator calculator;

    QTextEdit *Memo1 = nullptr; // the tape
    QLineEdit *Memo2 = nullptr; // the accumulator
    QLineEdit *Memo3 = nullptr; // the memory
    QLineEdit *Memo4 = nullptr; // the entry
    QPushButton *Button11 = nullptr, *Button12 = nullptr, *Button13 = nullptr, *Button14 = nullptr,
                *Button15 = nullptr, *Button16 = nullptr, *Button17 = nullptr, *Button18 = nullptr,
                *Button19 = nullptr, *Button20 = nullptr, *Button21 = nullptr, *Button22 = nullptr,
                *Button25 = nullptr, *Button26 = nullptr, *Button27 = nullptr, *Button28 = nullptr,
                *Button30 = nullptr;
    QPushButton *digitButtons[10] = {}; // "0" ... "9" (Button10, Button1 ... Button9)

    void ok();
    void strip();
    void help();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *button(const char *name, const QString &caption, const QString &hint, std::function<void()> act);
    void press(std::function<void()> act);
    void refresh();

    QString m_result;
    QKeySequence m_helpKey{Qt::Key_F1};
    bool m_editorMode = false;
};

} // namespace folivo
