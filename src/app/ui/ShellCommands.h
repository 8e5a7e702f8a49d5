#pragma once
// The life cycle of the main window: the start sequence when it is first shown,
// the tray icon and the hidden-in-tray state, help and about, and every way out
// through the exit sequence.

#include <QObject>
#include <QString>

#include <functional>

namespace folivo {

class TForm1;

class ShellCommands final : public QObject {
    Q_OBJECT
public:
    explicit ShellCommands(TForm1 &form);

    void registerCommands();
    // The work done once when the main window is first shown.
    void startUp();

    void miExitClick();
    void miESCClick();
    void miTrayHideClick();
    void miTrayShowClick();
    void trayIconClicked();
    void miNorMaxClick();
    void miHilfeClick();
    void miInfoClick();

    bool hiddenInTray = false;
    // The start found the first stack locked: the program ends without saving.
    bool endedAtStart = false;
    // The exit sequence has run.
    bool exitDone = false;

    int helpContextOfFocus() const;

private:
    void openFirstStack();
    void alarmAtStart();
    void applyShowHideHotkey();
    void endAtStart(const QString &lockedName);
    TForm1 &f;
};

} // namespace folivo
