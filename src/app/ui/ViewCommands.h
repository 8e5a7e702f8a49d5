#pragma once
// The layout of the main window and the "View" menu: the remembered sizes of
// the sidebars and panels (normal and maximized apart), the three sidebar modes
// ("Show", "Auto", "Hide"), the temporary enlargement of the notes list or the
// editor, the rules that fit columns and fields to their space, the view
// options stored in the "View" section, the short menus and the keyboard
// commands that move the focus or open the focused control's menu.

#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <QList>

#include <functional>

class QAction;
class QMenu;
class QSplitter;
class QWidget;

namespace folivo {

class IniFile;
class TForm1;

class ViewCommands final : public QObject {
    Q_OBJECT
public:
    enum SidebarMode { Show = 0, Auto = 1, Hide = 2 };
    enum Enlargement { NoEnlargement = 0, EditorEnlarged = 1, NotesEnlarged = 2 };

    explicit ViewCommands(TForm1 &form);

    void registerCommands();
    // The "View" menu and the end of "E&xtras"; called while the menus are built.
    void buildViewMenu(QMenu *view);
    void extendExtrasMenu(QMenu *extras);
    // The buttons of the search toolbar that open an "Auto" sidebar.
    void buildSidebarButtons();

    // "Window": loading the remembered sizes (start, "Positions + sizes") and
    // writing them at the end or into a settings file.
    void loadSizes();
    void storeSizes(IniFile &ini) const;
    // The check marks of the view options from the "View" section, applied.
    void loadViewOptions();
    // Applies the sidebar modes after the settings were loaded or changed.
    void ApplyPanelModes();
    // Fits the list columns and the search fields to their controls.
    void FitColumns();
    // Collapses a sidebar in "Auto" mode (before settings are loaded from a file).
    void collapseAutoSidebars();

    int leftMode() const;
    int rightMode() const;

    // commands
    void miShowleftpanelClick();
    void miShowrightpanelClick();
    void Up1Click();
    void Down1Click();
    void miArrangeClick();
    void miWidthLeftClick();
    void miWidthEditorClick();
    void miWidthRightClick();
    void toControlClick(QWidget *target);
    void Action2Execute();
    void miShortmenu0Click();
    void miShortmenu1Click();
    // Hides or shows the entries of the editor menu and of "E&xtras" that the
    // short menus leave out. The editor menu is found by its name `PopupMenu0`.
    void applyShortMenus();
    // Where Ctrl+Alt+Space opens the menu of the focused control; the menu's
    // owner and the point on the screen (null owner: no such control focused).
    QPoint contextMenuPoint(QWidget **control) const;

    // Remembered sizes in pixels.
    int leftWidth = 190;
    int rightWidth = 190;
    int editorNormal = 300;
    int stacksNormal = 300;
    int editorMaximized = 300;
    int stacksMaximized = 300;
    int baseEditorHeight = 300;
    int enlargement = NoEnlargement;

    // The short menus' hidden entries, by caption without access keys.
    static const QStringList &editorShortMenuHidden();
    static const QStringList &extrasShortMenuHidden();

    // A test may replace what reopens a menu after a short-menu toggle.
    std::function<void(QMenu *menu, const QPoint &at)> reopenMenu;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *viewOption(const QString &name, const QString &caption, const QString &key,
                        std::function<void(bool)> apply, const QString &section = QStringLiteral("View"));
    void applyHeights();
    void scheduleHeights();
    void setLeftOpen(bool open);
    void setRightOpen(bool open);
    bool leftOpen() const;
    bool rightOpen() const;
    void setEditorHeight(int height);
    void focusChanged(QWidget *old, QWidget *now);
    void fitMainToolbar();
    void fitSearchFields();
    void enable(const QString &name, bool on);
    bool askWidth(const QString &question, int current, int *width);
    void updatePanelsCaption();
    void showFilterPlace(int place);
    void applyFlatIcons(bool flat);
    void applyGridLines(bool on);

    TForm1 &f;
    QMenu *m_panels = nullptr;
    QMenu *m_extras = nullptr;
    QAction *m_leftButton = nullptr;  // ToolButton68 in the search toolbar
    QAction *m_rightSeparator = nullptr; // ToolButton76
    QAction *m_rightButton = nullptr; // ToolButton77
    // every entry of the two menus that have a short form, in their order
    QList<QPointer<QAction>> m_editorMenuFull;
    QList<QPointer<QAction>> m_extrasFull;
    bool m_heightsPending = false;
    bool m_loadingOptions = false;
};

} // namespace folivo
