#pragma once
// "Calculator" (Alt+Q): the adding-machine window, whose result goes where the
// user came from: into the editor at the caret, into one of the two search
// boxes, or onto the clipboard.

#include <QObject>

#include <memory>

namespace folivo {

class PickerCommands;
class TForm30;
class Workbench;

class CalculatorCommands final : public QObject {
    Q_OBJECT
public:
    CalculatorCommands(Workbench &workbench, PickerCommands &pickers);
    ~CalculatorCommands() override;

    void registerCommands();
    void miRechnerClick();

    // The window lives as long as the main window, and with it the state.
    TForm30 *calculatorWindow() const { return m_window.get(); }

private:
    Workbench &f;
    PickerCommands &m_pickers;
    std::unique_ptr<TForm30> m_window;
};

} // namespace folivo
