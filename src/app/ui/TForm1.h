#pragma once
// The main window: it owns the widgets, the command table, the shared state of
// the open stack, the filter and the settings, and the controllers that carry out
// the commands. It decides nothing itself.

#include "app/Settings.h"
#include "app/ui/CommandTable.h"
#include "editor/EditorState.h"
#include "notes/FilterState.h"
#include "store/StackState.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QComboBox;
class QListView;
class QMenu;
class QSplitter;
class QSystemTrayIcon;
class QTimer;
class QToolBar;
class QTreeWidget;

namespace folivo {

class BackupCommands;
class Clock;
class EditorCommands;
class FilterCommands;
class GlobalSearchCommands;
class LinkCommands;
class ListEditorCommands;
class NotesListCommands;
class NotesListModel;
class PickerCommands;
class Platform;
class ReplaceCommands;
class SearchCommands;
class ShellCommands;
class StackCommands;
class StacksListCommands;
class TagsCommands;
class TemplateCommands;
class MarksCommands;
class NoteCommands;
class SortCommands;
class VisitsCommands;
class SettingsCommands;
class StatusPanels;
class TTnTRichEditURL;

class TForm1 final : public QMainWindow {
    Q_OBJECT
public:
    struct Services {
        Platform *platform = nullptr; // not owned
        Clock *clock = nullptr;       // not owned
        QStringList arguments;        // the command line without the program name
    };

    explicit TForm1(Services services, QWidget *parent = nullptr);
    ~TForm1() override;

    // Runs a command by name as a click on its menu item would.
    bool trigger(const QString &name) { return commands.trigger(name); }
    QAction *action(const QString &name) const { return commands.action(name); }

    Platform &platform() const { return *m_services.platform; }
    Clock &clock() const { return *m_services.clock; }
    const QStringList &arguments() const { return m_services.arguments; }

    // Shared state.
    StackState stack;
    FilterState filter;
    EditorState editor;
    Settings settings;
    CommandTable commands{this};

    // Regions and controls.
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
    QListView *VST1 = nullptr;           // notes list
    NotesListModel *notesModel = nullptr;
    QComboBox *TntComboBox2 = nullptr;   // search field
    QComboBox *TnTComboBox1 = nullptr;   // global search field
    TTnTRichEditURL *TnTRichEditURL1 = nullptr; // editor
    TTnTRichEditURL *TnTRichEditURL2 = nullptr; // tab ruler
    QToolBar *ToolBar1 = nullptr;
    QToolBar *ToolBar2 = nullptr;
    QToolBar *ToolBar3 = nullptr;
    StatusPanels *TntStatusBar1 = nullptr;
    QSystemTrayIcon *CoolTrayIcon1 = nullptr;
    QMenu *PopupMenu7 = nullptr;
    QMenu *PopupMenu2 = nullptr; // context menu of the stacks list
    QTimer *Timer2 = nullptr;
    QAction *ToolButton86 = nullptr; // separator before the minimize button
    QAction *ToolButton87 = nullptr; // the minimize button

    // Controllers.
    std::unique_ptr<StackCommands> stackCommands;
    std::unique_ptr<NotesListCommands> notesList;
    std::unique_ptr<FilterCommands> filterCommands;
    std::unique_ptr<SearchCommands> searchCommands;
    std::unique_ptr<GlobalSearchCommands> globalSearch;
    std::unique_ptr<EditorCommands> editorCommands;
    std::unique_ptr<StacksListCommands> stacksList;
    std::unique_ptr<VisitsCommands> visits;
    std::unique_ptr<SettingsCommands> settingsCommands;
    std::unique_ptr<ShellCommands> shell;
    std::unique_ptr<TagsCommands> tagsCommands;
    std::unique_ptr<MarksCommands> marksCommands;
    std::unique_ptr<BackupCommands> backupCommands;
    std::unique_ptr<NoteCommands> noteCommands;
    std::unique_ptr<SortCommands> sortCommands;
    std::unique_ptr<ListEditorCommands> listEditorCommands;
    std::unique_ptr<TemplateCommands> templateCommands;
    std::unique_ptr<ReplaceCommands> replaceCommands;
    std::unique_ptr<LinkCommands> linkCommands;
    std::unique_ptr<PickerCommands> pickerCommands;

signals:
    // The exit sequence has run; the program should end now.
    void programEndRequested();
    // "Reload" discarded the stack's changes; the visits of that stack are stale.
    void stackReloaded(const QString &stackName);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildRegions();
    void buildMenus();
    void buildToolBars();
    QAction *toolButton(QToolBar *bar, const QString &buttonName, const QString &commandName);
    void addToMenu(QMenu *menu, std::initializer_list<const char *> names);

    Services m_services;
    bool m_started = false;
};

} // namespace folivo
