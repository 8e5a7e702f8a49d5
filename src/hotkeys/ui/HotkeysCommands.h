#pragma once
// The global hotkeys (registered with the X server through the platform), what
// each of them does (`GlobalHotkeyAction`), the Hotkeys dialog with
// "HotKeys.ini", and "Hotkeys to a note".

#include "hotkeys/HotkeyNotes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QMenu;

namespace folivo {

class AutoCorrectionCommands;
class GlobalSearchCommands;
class SearchCommands;
class TemplateCommands;
class TForm10;
class VisitsCommands;
class Workbench;

inline const QString kHotkeysOff = QStringLiteral("Global hotkeys are off: they need an X11 session.");

class HotkeysCommands final : public QObject {
    Q_OBJECT
public:
    HotkeysCommands(Workbench &workbench, VisitsCommands &visits, TemplateCommands &templates,
                    SearchCommands &search, GlobalSearchCommands &globalSearch,
                    AutoCorrectionCommands &autoCorrection);
    ~HotkeysCommands() override;

    void registerCommands();

    // The rows of the Hotkeys dialog from the menus as they are now.
    QList<HotkeyRow> HotkeyRows() const;
    // The default shortcut of every row (as text; empty for a heading).
    QStringList ShortcutDefaults() const;
    // "HotKeys.ini" applied to the commands (at start when it exists).
    void ApplyShortcuts();
    QString hotkeysFile() const;

    void Hotkeys1Click();
    void Hotkeystonote1Click();

    // The dialog while it is open (tests answer it); nullptr otherwise.
    TForm10 *hotkeysDialog() const { return m_dialog; }

    // Runs what hotkey n does (1, 2, 4 to 7); 3 shows or hides the window.
    void GlobalHotkeyAction(int n);
    void hotkeyPressed(int id);

    // The clipboard's text as the program reads it after a copy. A test may replace it.
    std::function<QString()> readClipboard;
    // The status log: each line is shown in the status bar, written to
    // stderr and kept here.
    void log(const QString &line);
    QStringList statusLog;

public slots:
    // Grabs "hk1" ... "hk7" of the settings again (after the settings were
    // confirmed); what the X server refuses is only logged.
    void RegisterHotkeys();
    // Gives every grabbed combination back (at the end, and while a window
    // needs the combinations as keys).
    void UnregisterHotkeys();

private:
    void pause();
    void sendCtrlKey(char16_t letter);
    void searchHotkey(int n, QString text, quint64 window);
    void noteHotkey(int n, QString text, quint64 window);
    void insertNoteAtTop(const QString &note);
    bool foregroundIsOwn(quint64 window) const;
    void bringMainToFront();
    void appendMenuRows(QList<HotkeyRow> &rows, const QMenu *menu, const QString &indent) const;

    Workbench &f;
    VisitsCommands &m_visits;
    TemplateCommands &m_templates;
    SearchCommands &m_search;
    GlobalSearchCommands &m_globalSearch;
    AutoCorrectionCommands &m_autoCorrection;
    TForm10 *m_dialog = nullptr;
    bool m_registered = false;
    bool m_offLogged = false;
    bool m_running = false;
};

} // namespace folivo
