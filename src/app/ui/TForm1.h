#pragma once
// The main window: the workbench with its controllers. It creates the
// controllers, lets each register its commands, builds the menus and tool bars
// from the command table by name, and hands the notes list, the open stack and
// the editor to the controllers that ask for them. It decides nothing itself.

#include "workbench/Workbench.h"

#include <memory>

class QMenu;
class QTimer;

namespace folivo {

class AutoCorrectionCommands;
class BackupCommands;
class CalculatorCommands;
class BatchCommands;
class EditorCommands;
class FilterCommands;
class GlobalSearchCommands;
class HotkeysCommands;
class LinkCommands;
class ExchangeCommands;
class CalendarCommands;
class LinkMaintenanceCommands;
class ListEditorCommands;
class MarksCommands;
class NoteCommands;
class NotesListCommands;
class PickerCommands;
class QuickMenuCommands;
class ReplaceCommands;
class SearchCommands;
class SettingsCommands;
class SettingsDialogCommands;
class ShortcutsFirst;
class ShellCommands;
class SortCommands;
class SpellCommands;
class StackCommands;
class StacksListCommands;
class SyncCommands;
class TagsCommands;
class TemplateCommands;
class TextCommands;
class ViewCommands;
class ViewerCommands;
class VisitsCommands;

class TForm1 final : public Workbench {
    Q_OBJECT
public:
    explicit TForm1(Services services, QWidget *parent = nullptr);
    ~TForm1() override;

    NotesListPort &notesList() override;
    OpenStackPort &openStack() override;
    EditorPort &noteEditor() override;

    // The tray icon's menu, the timer that minimizes to the tray after the
    // start, and the minimize button with its separator.
    QMenu *PopupMenu7 = nullptr;
    QTimer *Timer2 = nullptr;
    QAction *ToolButton86 = nullptr;
    QAction *ToolButton87 = nullptr;
    // "E&xit" and "&Settings" in the main toolbar with their separators, which
    // a narrow toolbar leaves out.
    QAction *ToolButton7 = nullptr;
    QAction *ToolButton7Separator = nullptr;
    QAction *ToolButton69 = nullptr;
    QAction *ToolButton69Separator = nullptr;

    // Controllers, by the folder of their subject.
    std::unique_ptr<StacksListCommands> stacksListCommands;
    std::unique_ptr<VisitsCommands> visitsCommands;
    std::unique_ptr<StackCommands> stackCommands;
    std::unique_ptr<BackupCommands> backupCommands;
    std::unique_ptr<ListEditorCommands> listEditorCommands;
    std::unique_ptr<EditorCommands> editorCommands;
    std::unique_ptr<TemplateCommands> templateCommands;
    std::unique_ptr<PickerCommands> pickerCommands;
    std::unique_ptr<TextCommands> textCommands;
    std::unique_ptr<CalculatorCommands> calculatorCommands;
    std::unique_ptr<NotesListCommands> notesListCommands;
    std::unique_ptr<SearchCommands> searchCommands;
    std::unique_ptr<MarksCommands> marksCommands;
    std::unique_ptr<QuickMenuCommands> quickMenuCommands;
    std::unique_ptr<GlobalSearchCommands> globalSearchCommands;
    std::unique_ptr<FilterCommands> filterCommands;
    std::unique_ptr<TagsCommands> tagsCommands;
    std::unique_ptr<NoteCommands> noteCommands;
    std::unique_ptr<SortCommands> sortCommands;
    std::unique_ptr<ReplaceCommands> replaceCommands;
    std::unique_ptr<LinkCommands> linkCommands;
    std::unique_ptr<ExchangeCommands> exchangeCommands;
    std::unique_ptr<CalendarCommands> calendarCommands;
    std::unique_ptr<LinkMaintenanceCommands> linkMaintenanceCommands;
    std::unique_ptr<BatchCommands> batchCommands;
    std::unique_ptr<AutoCorrectionCommands> autoCorrectionCommands;
    std::unique_ptr<SpellCommands> spellCommands;
    std::unique_ptr<ViewerCommands> viewerCommands;
    std::unique_ptr<SyncCommands> syncCommands;
    std::unique_ptr<HotkeysCommands> hotkeysCommands;
    std::unique_ptr<SettingsCommands> settingsCommands;
    std::unique_ptr<SettingsDialogCommands> settingsDialogCommands;
    std::unique_ptr<ShellCommands> shellCommands;
    std::unique_ptr<ViewCommands> viewCommands;
    // Command keys before the access keys of the menu bar.
    ShortcutsFirst *shortcutsFirst = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControllers();
    void buildMenus();
    void buildToolBars();
    void makeShortcutsReachable();
    QAction *toolButton(QToolBar *bar, const QString &buttonName, const QString &commandName);
    void addToMenu(QMenu *menu, std::initializer_list<const char *> names);

    bool m_started = false;
};

} // namespace folivo
