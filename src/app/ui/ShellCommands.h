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
    // The program is asked to end from outside (SIGTERM, SIGHUP, the end of the
    // desktop session): the exit sequence runs as for "Exit". False when it did
    // not end (the user kept the program when the stack could not be saved).
    // While the start sequence runs, the request waits for its end; during the
    // first-run question it closes the question and the program ends at once.
    bool endOnRequest();
    // An end was asked for while the start runs.
    bool endRequestedWhileStarting() const { return m_endRequestedWhileStarting; }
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
    // False when the home stack could not be opened (or was locked: the program ends).
    bool openHomeStack();
    void alarmAtStart();
    // atStart: also the timer that minimizes to the tray after the start
    void applyShowHideHotkey(bool atStart);
    void endAtStart(const QString &lockedName);
    bool lockedAtStart(const QString &path, const QString &lockedName);
    TForm1 &f;
    // the start sequence runs; a request to end waits for its end
    bool m_starting = false;
    bool m_endRequestedWhileStarting = false;
};

} // namespace folivo
