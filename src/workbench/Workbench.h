#pragma once
// The main window as every controller sees it: the shared state (the open
// stack, the filter, the editor, the settings), the command table, the named
// widgets, the platform, the clock and help, and the three objects controllers
// ask most often for something — the notes list, the open stack and the note
// editor. `TForm1` derives from it, creates the controllers and supplies those
// three; a controller takes `Workbench&` and never sees `TForm1`.

#include "app/Settings.h"
#include "editor/EditorState.h"
#include "notes/FilterState.h"
#include "store/StackState.h"
#include "workbench/CommandTable.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QStringList>

class QComboBox;
class QListView;
class QSplitter;
class QSystemTrayIcon;
class QToolBar;
class QTreeWidget;

namespace folivo {

class Clock;
class EditorPort;
class NotesListModel;
class NotesListPort;
class OpenStackPort;
class Platform;
class StatusPanels;
class TTnTRichEditURL;

class Workbench : public QMainWindow {
    Q_OBJECT
public:
    struct Services {
        Platform *platform = nullptr; // not owned
        Clock *clock = nullptr; // not owned
        QStringList arguments; // the command line without the program name
    };

    // Builds the regions and their named widgets; the controllers come later.
    explicit Workbench(Services services, QWidget *parent = nullptr);
    ~Workbench() override;

    // The notes list, the open stack and the note editor, as their controllers
    // offer them to the others.
    virtual NotesListPort &notesList() = 0;
    virtual OpenStackPort &openStack() = 0;
    virtual EditorPort &noteEditor() = 0;

    // Runs a command by name as a click on its menu item would; false (and
    // nothing happens) when there is no such command or it is disabled.
    bool trigger(const QString &name) const { return commands.trigger(name); }
    QAction *action(const QString &name) const { return commands.action(name); }

    Platform &platform() const { return *m_services.platform; }
    Clock &clock() const { return *m_services.clock; }
    const QStringList &arguments() const { return m_services.arguments; }

    // The manual (HTML; German when the language file is there): the program
    // folder's own, else the installed one; empty when there is none.
    QString helpFile() const;
    // Opens the manual at the topic's anchor; nothing when there is no manual.
    void showHelp(int topic);
    // The key of "Help", which every window of the program takes as its help key.
    QKeySequence helpKey() const;

    // Shared state.
    StackState stack;
    FilterState filter;
    EditorState editor;
    Settings settings;
    CommandTable commands{this};

    // Regions and controls, named as the rest of the program knows them.
    QWidget *Panel1 = nullptr; // centre: notes list above the editor panel
    QWidget *Panel2 = nullptr; // editor panel
    QWidget *Panel3 = nullptr; // left sidebar
    QWidget *Panel4 = nullptr; // stacks panel
    QSplitter *Splitter1 = nullptr;
    QSplitter *Splitter2 = nullptr;
    QSplitter *Splitter4 = nullptr;
    QSplitter *Splitter5 = nullptr;
    QTreeWidget *TntListView2 = nullptr; // stacks list
    QTreeWidget *TntListView3 = nullptr; // tags list
    QTreeWidget *TntListView4 = nullptr; // global search list
    QListView *VST1 = nullptr; // notes list
    NotesListModel *notesModel = nullptr;
    QComboBox *TntComboBox2 = nullptr; // search field
    QComboBox *TnTComboBox1 = nullptr; // global search field
    TTnTRichEditURL *TnTRichEditURL1 = nullptr; // editor
    TTnTRichEditURL *TnTRichEditURL2 = nullptr; // tab ruler
    QToolBar *ToolBar1 = nullptr; // made with the menus
    QToolBar *ToolBar2 = nullptr;
    QToolBar *ToolBar3 = nullptr;
    StatusPanels *TntStatusBar1 = nullptr;
    QSystemTrayIcon *CoolTrayIcon1 = nullptr;

signals:
    // The exit sequence has run; the program should end now.
    void programEndRequested();
    // "Reload" discarded the stack's changes; what refers to its notes is stale.
    void stackReloaded(const QString &stackName);
    // The settings dialog was confirmed (or the hotkeys dialog): what reads
    // settings once (global hotkeys, viewer placement, fonts) takes them again.
    void settingsApplied();
    // The settings dialog opens: the global hotkeys are released, so that its
    // hotkey fields can receive those key combinations.
    void globalHotkeysSuspended();
    // The settings dialog closed: the global hotkeys of "hk1" to "hk7" in effect
    // now (the confirmed ones, or those of before after "Cancel") are registered again.
    void globalHotkeysResumed();

private:
    void buildRegions();
    Services m_services;
};

} // namespace folivo
