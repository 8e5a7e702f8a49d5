#pragma once
// A field that takes a key combination as a global hotkey and shows it as the
// settings write it ("Ctrl+Shift+Q"). Backspace or Delete alone empties it; Tab,
// Enter and Esc alone keep their work in the dialog (moving on, confirming,
// cancelling), so the field never traps the keyboard. A field that does not
// take every key adds Alt to a key pressed alone or with Shift alone.

#include <QLineEdit>

namespace folivo {

class HotkeyEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit HotkeyEdit(bool everyKey, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_everyKey = false;
};

} // namespace folivo
