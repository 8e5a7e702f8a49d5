#pragma once
// A command's shortcut wins over a menu title's access key. "E&xtras" makes
// Alt+X the access key of its menu while "E&xit" has Alt+X as its shortcut; Qt
// would see two owners of one key and run neither ("Ambiguous shortcut
// overload"). This filter takes such a key before Qt's shortcut handling and
// runs the command. The menu stays reachable the way the access key was meant:
// Alt, release, then the letter.

#include <QKeyCombination>
#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QWidget;

namespace folivo {

class Workbench;

class ShortcutsFirst final : public QObject {
    Q_OBJECT
public:
    // Watches every key event of the application for the main window.
    explicit ShortcutsFirst(Workbench &window);
    ~ShortcutsFirst() override;

    // The enabled command whose shortcut is key where focus is; nullptr when none.
    QAction *commandFor(QKeyCombination key, const QWidget *focus) const;
    // A visible, enabled title of the menu bar has key as its access key.
    bool menuBarClaims(QKeyCombination key) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QKeyCombination combinationOf(const QKeyEvent &event);
    Workbench &f;
    QPointer<QAction> m_pending;
    QKeyCombination m_pendingKey;
};

// Keys that common Linux desktops take before the program sees them (Alt+F4
// closes the window everywhere; Alt+F5, Alt+F7 to Alt+F12 are window commands
// of GNOME and Xfce; Ctrl+Alt+T opens a terminal, Ctrl+Alt+D shows the desktop):
// each command on such a key gets a second one, shown in its menu (Ctrl+Shift
// with the same function key, or with a letter where the global hotkeys of the
// first start already use Ctrl+Shift+F3 and Ctrl+Shift+F4).
void AddSecondShortcuts(Workbench &window);

// An action reaches its shortcut where focus is: window commands anywhere in
// their window, widget commands in their widget (and its children when asked).
bool ShortcutActiveAt(const QAction &action, const QWidget *focus);

} // namespace folivo
