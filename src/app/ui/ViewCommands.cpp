/*
 * Controls how the main window's panels share the space and which parts of it are shown. Splitter
 * sizes live in width and height fields: loadSizes fills them, dragging and the commands update
 * them, storeSizes writes them back. A sidebar's mode is read from the settings on demand;
 * ApplyPanelModes turns both modes into visibility, enabled commands and widths, and focus changes
 * then open or collapse sidebars in "Auto". View options are checkable actions carrying their
 * settings key, which loadViewOptions uses to restore them. registerCommands must run before the
 * menus and sidebar buttons are built, since those look actions up by name.
 */
#include "app/ui/ViewCommands.h"

#include "app/ui/TForm1.h"
#include "dialogs/ui/ShowDialog.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "lists/IniFile.h"
#include "notes/ui/GlobalSearchCommands.h"
#include "notes/ui/NotesListCommands.h"
#include "notes/ui/SearchCommands.h"
#include "notes/ui/TagsCommands.h"
#include "store/ui/StackCommands.h"
#include "store/ui/StacksListCommands.h"
#include "workbench/StatusPanels.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

const QString kWindow = u"Window"_s;
const QString kView = u"View"_s;
const QString kLocal = u"Local"_s;

// The lower or upper part of a two-part splitter takes size; the other one the rest.
void setSecond(QSplitter *splitter, int size)
{
    // Before the first layout both sizes are 0, so there is no total to share out. The pair {1000,
    // size} then only gives the splitter a proportion. With a total of 700, a size of 200 asks for
    // {500, 200}, and 900 is cut to 700, so no negative size is passed.
    const QList<int> sizes = splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (total <= 0) {
        splitter->setSizes({1000, size});
        return;
    }
    size = std::clamp(size, 0, total);
    splitter->setSizes({total - size, size});
}
// The mirror of setSecond: index 0 gets the size and index 1 the remainder. The left sidebar is
// index 0 of its splitter and the right sidebar index 1 of its own, so mixing the two up would
// size the neighbour instead.
void setFirst(QSplitter *splitter, int size)
{
    const QList<int> sizes = splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (total <= 0) {
        splitter->setSizes({size, 1000});
        return;
    }
    size = std::clamp(size, 0, total);
    splitter->setSizes({size, total - size});
}

// A null widget counts as outside, which matters because focus can come from or go to nowhere. The
// equality test is needed since isAncestorOf is false for the widget itself.
bool inside(const QWidget *area, const QWidget *w) { return w && (w == area || area->isAncestorOf(w)); }

// Lets pending layout and paint events run, while mouse and key events wait. Timers can fire in
// here too, such as the one from scheduleHeights, so callers must expect sizes to change across
// this call.
void pumpMessages() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace

// The form's panels, splitters, lists and tagsCommands must exist already, because they are used
// and connected right here.
ViewCommands::ViewCommands(TForm1 &form) : f(form)
{
    // Kept as a replaceable function; miShortmenu0Click calls it to show the editor menu again.
    reopenMenu = [](QMenu *menu, const QPoint &at) { menu->popup(at); };
    // a collapsed sidebar is 1 px wide
    f.Panel3->setMinimumWidth(1);
    // Closing a sidebar asks its splitter for 1 px, and a larger minimum width would keep it from
    // getting that narrow.
    f.TntListView3->setMinimumWidth(1);
    // Without this a drag could snap a part to 0. The smallest width stays the minimum of 1 px,
    // which leftOpen and rightOpen treat as closed.
    f.Splitter1->setChildrenCollapsible(false);
    f.Splitter5->setChildrenCollapsible(false);
    // the editor and the stacks panel keep their heights when the window grows
    f.Splitter2->setStretchFactor(0, 1);
    f.Splitter2->setStretchFactor(1, 0);
    f.Splitter4->setStretchFactor(0, 1);
    f.Splitter4->setStretchFactor(1, 0);

    // splitterMoved comes from dragging, not from setSizes, so code that sets a height has to
    // update these fields itself. Normal and maximized windows remember separate heights, and a
    // drag changes only the one in use.
    connect(f.Splitter2, &QSplitter::splitterMoved, this, [this] {
        const int height = f.Splitter2->sizes().value(1);
        (f.isMaximized() ? editorMaximized : editorNormal) = height;
    });
    connect(f.Splitter4, &QSplitter::splitterMoved, this, [this] {
        const int height = f.Splitter4->sizes().value(1);
        (f.isMaximized() ? stacksMaximized : stacksNormal) = height;
    });
    // A width of 1 means collapsed and must not replace the width at which the sidebar opens
    // again.
    connect(f.Splitter1, &QSplitter::splitterMoved, this, [this] {
        if (const int w = f.Splitter1->sizes().value(0); w > 1)
            leftWidth = w;
        FitColumns();
    });
    connect(f.Splitter5, &QSplitter::splitterMoved, this, [this] {
        if (const int w = f.Splitter5->sizes().value(1); w > 1)
            rightWidth = w;
        FitColumns();
    });
    // This signal covers the whole application, so the slot itself filters out other windows.
    connect(qApp, &QApplication::focusChanged, this, &ViewCommands::focusChanged);
    // a tag found from the editor shows the tags list
    connect(f.tagsCommands.get(), &TagsCommands::rightSidebarWanted, this, [this] {
        if (rightMode() == Auto && !rightOpen())
            setRightOpen(true);
    });

    // The window is watched for resizing and state changes, the lists and toolbars below for
    // resizing, which sends them to FitColumns.
    f.installEventFilter(this);
    for (QWidget *w : {static_cast<QWidget *>(f.TntListView2), static_cast<QWidget *>(f.TntListView3),
                       static_cast<QWidget *>(f.TntListView4), static_cast<QWidget *>(f.ToolBar2),
                       static_cast<QWidget *>(f.ToolBar3)})
        w->installEventFilter(this);
    // FitColumns computes the last column's width, and a stretching last section would override
    // it.
    for (QTreeWidget *list : {f.TntListView2, f.TntListView3, f.TntListView4})
        list->header()->setStretchLastSection(false);
}

// The modes are not cached, so a changed setting counts from the next call on. The widgets follow
// only when ApplyPanelModes runs.
int ViewCommands::leftMode() const { return f.settings.number(kLocal, u"lsp"_s); }
int ViewCommands::rightMode() const { return f.settings.number(kLocal, u"rtp"_s); }

// A name without an action is passed over, so callers can list commands without checking that each
// exists.
void ViewCommands::enable(const QString &name, bool on)
{
    if (QAction *a = f.action(name))
        a->setEnabled(on);
}

// Makes a checkable action whose mark is a stored setting. An action already registered under the
// name is reused and only gains the behaviour; otherwise a new one is added. The key and section
// are kept as properties, because loadViewOptions finds its options by them.
QAction *ViewCommands::viewOption(const QString &name, const QString &caption, const QString &key,
                                  std::function<void(bool)> apply, const QString &section)
{
    QAction *a = f.action(name);
    if (!a)
        a = f.commands.addCheckable({name, caption, QKeySequence(), QString(), 0});
    a->setCheckable(true);
    a->setProperty("viewKey", key);
    a->setProperty("viewSection", section);
    // Each change of the mark is stored, even while loading, when it writes back the value just
    // read. The effect is held back during loading, since loadViewOptions applies the options
    // itself afterwards.
    connect(a, &QAction::toggled, this, [this, key, section, apply = std::move(apply)](bool on) {
        f.settings.setFlag(section, key, on);
        if (apply && !m_loadingOptions)
            apply(on);
    });
    return a;
}

void ViewCommands::registerCommands()
{
    CommandTable &t = f.commands;
    t.add({u"miShowleftpanel"_s, tr("Show &left sidebar"), QKeySequence(Qt::CTRL | Qt::Key_Left), QString(), 0},
          [this] { miShowleftpanelClick(); });
    t.alias(u"ToolButton68"_s, u"miShowleftpanel"_s);
    t.add({u"miShowrightpanel"_s, tr("Show &right sidebar"), QKeySequence(Qt::CTRL | Qt::Key_Right), QString(), 0},
          [this] { miShowrightpanelClick(); });
    t.alias(u"ToolButton77"_s, u"miShowrightpanel"_s);
    t.add({u"Down1"_s, tr("Temp. larger &notes  list"), QKeySequence(), QString(), 0}, [this] { Down1Click(); });
    t.add({u"Up1"_s, tr("Temp. larger editor"), QKeySequence(), QString(), 0}, [this] { Up1Click(); });
    t.add({u"miArrange"_s, tr("&Arrange panels"), QKeySequence(), QString(), 0}, [this] { miArrangeClick(); });
    t.add({u"miWidthLeft"_s, tr("&Left sidebar"), QKeySequence(), QString(), 0}, [this] { miWidthLeftClick(); });
    t.add({u"miWidthEditor"_s, tr("&Editor"), QKeySequence(), QString(), 0}, [this] { miWidthEditorClick(); });
    t.add({u"miWidthRight"_s, tr("&Right sidebar"), QKeySequence(), QString(), 0}, [this] { miWidthRightClick(); });

    // keyboard access
    t.add({u"toNoteslist"_s, tr("to Notes list"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N), QString(), 0},
          [this] { toControlClick(f.VST1); });
    t.add({u"toGlobalsearchlist"_s, tr("to Global search"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_G), QString(),
           0},
          [this] { toControlClick(f.TntListView4); });
    t.add({u"toTagslist"_s, tr("to Tags list"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T), QString(), 0},
          [this] { toControlClick(f.TntListView3); });
    t.add({u"toEditor"_s, tr("to Editor"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E), QString(), 0},
          [this] { toControlClick(f.TnTRichEditURL1); });
    t.add({u"Action2"_s, tr("Context menu"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Space), QString(), 0},
          [this] { Action2Execute(); });

    // short menus
    viewOption(u"miShortmenu0"_s, tr("Short menu"), u"eda"_s, [this](bool) { miShortmenu0Click(); });
    viewOption(u"miShortmenu1"_s, tr("Short menu"), u"xda"_s, [this](bool) { miShortmenu1Click(); });

    // view options stored in "View"
    viewOption(u"miSidebars"_s, tr("Sidebars alternately"), u"alt"_s, {});
    viewOption(u"miToolbar"_s, tr("Toolbar"), u"stb"_s, [this](bool on) { f.ToolBar1->setVisible(on); });
    viewOption(u"miNoteListHeader"_s, tr("Note list header"), u"snh"_s,
               [this](bool on) { f.notesListCommands->header->setVisible(on); });
    // An empty function means that a change of the mark is stored and nothing on screen is touched
    // here.
    viewOption(u"miScrollcenter"_s, tr("Scroll to the center"), u"sce"_s, {});
    viewOption(u"miSidebarHeaders"_s, tr("Sidebars headers"), u"swh"_s, [this](bool on) {
        for (QTreeWidget *list : {f.TntListView2, f.TntListView3, f.TntListView4})
            list->setHeaderHidden(!on);
    });
    viewOption(u"miRuler"_s, tr("TAB ruler"), u"rul"_s, [this](bool on) { f.TnTRichEditURL2->setVisible(on); });
    viewOption(u"miStatusbar"_s, tr("Statusbar"), u"ssb"_s, [this](bool on) { f.TntStatusBar1->setVisible(on); });
    viewOption(u"miFlatIcons"_s, tr("Flat icons"), u"fic"_s, [this](bool on) { applyFlatIcons(on); });
    viewOption(u"miGridLines"_s, tr("Grid lines"), u"grd"_s, [this](bool on) { applyGridLines(on); });
    // The notes list is filled again with the same note selected, besides showing or hiding the
    // menu entry. loadViewOptions only sets the entry's visibility and leaves the list as it is.
    viewOption(u"Date1"_s, tr("Date"), u"dat"_s, [this](bool on) {
        if (QAction *date = f.action(u"DatumA"_s))
            date->setVisible(on);
        f.notesList().FillNotesList(f.notesList().selectedNote());
    });
    viewOption(u"miCounterView"_s, tr("Counter"), u"cnt"_s, [this](bool on) {
        if (QAction *a = f.action(u"countA"_s))
            a->setVisible(on);
    });
    viewOption(u"miDailyCounterView"_s, tr("Counter (daily)"), u"dcn"_s, [this](bool on) {
        if (QAction *a = f.action(u"dcountA"_s))
            a->setVisible(on);
    });
    // Hiding an action also stops its shortcut, so switching this option off disables the
    // command's key as well.
    viewOption(u"Batchcopy1"_s, tr("Batch files"), u"bcp"_s, [this](bool on) {
        if (QAction *a = f.action(u"batchA"_s))
            a->setVisible(on);
    });
    viewOption(u"miViewersView"_s, tr("Viewers"), u"vwr"_s, [this](bool on) {
        if (QAction *a = f.action(u"ViewerA"_s))
            a->setVisible(on);
    });
    viewOption(u"miSearchImport"_s, tr("Search &import exactly"), u"sea"_s, {});
    viewOption(u"miText"_s, tr("&Text search exactly"), u"txs"_s, {});
    viewOption(u"miLinkDel"_s, tr("Search with link delimiter"), u"alk"_s, {});
    viewOption(u"miNotfoundMsg"_s, tr("Message: Search not found"), u"nsm"_s, {});
    viewOption(u"miSpellEndMsg"_s, tr("Message: Spell check end"), u"spc"_s, {});

    // where the filter conditions are shown ("fil" in "Local"; exactly one)
    auto *places = new QActionGroup(this);
    // The position plus one is the stored number: 1 for the menu bar, 2 for the header, 3 for the
    // status bar. The names in loadViewOptions must keep the same order.
    const std::pair<const char *, QString> placeItems[] = {
        {"miFilterMenubar", tr("Menubar")}, {"miFilterHeader", tr("Note list header")},
        {"miFilterStatusbar", tr("Statusbar")}};
    for (int i = 0; i < 3; ++i) {
        QAction *a = t.addCheckable({QString::fromLatin1(placeItems[i].first), placeItems[i].second, QKeySequence(),
                                     QString(), 0},
                                    [this, i] { showFilterPlace(i + 1); });
        // An action group is exclusive by default, so checking one place clears the mark of the
        // other two.
        places->addAction(a);
    }

    // Registered without a settings key, so the mark is neither stored nor restored by
    // loadViewOptions.
    QAction *wrap = t.addCheckable({u"miWordwrapOff"_s, tr("&Wordwrap OFF (temp)"), QKeySequence(), QString(), 0});
    connect(wrap, &QAction::toggled, this, [this](bool off) {
        f.TnTRichEditURL1->setLineWrapMode(off ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    });
}

void ViewCommands::buildViewMenu(QMenu *view)
{
    // Remembered because updatePanelsCaption writes the current widths into this submenu's title.
    m_panels = view->addMenu(tr("&Panels"));
    m_panels->setObjectName(u"miPanels"_s);
    // There is no null check here, unlike in the helper below, so registerCommands must have run
    // first.
    for (const char *name : {"miWidthLeft", "miWidthEditor", "miWidthRight"})
        m_panels->addAction(f.action(QString::fromLatin1(name)));
    // "-" stands for a separator, and names without an action are skipped, so a command that was
    // not registered leaves no gap in the menu.
    const auto add = [&](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            if (qstrcmp(name, "-") == 0)
                view->addSeparator();
            else if (QAction *a = f.action(QString::fromLatin1(name)))
                view->addAction(a);
        }
    };
    add({"miArrange", "Up1", "Down1", "miShowleftpanel", "miShowrightpanel", "miNorMax", "-", "Savepositions1", "-",
         "miOnline", "miSearchImport", "miText", "miLinkDel", "miNotfoundMsg", "miSpellEndMsg", "miSidebars", "-",
         "miToolbar", "miNoteListHeader", "miScrollcenter", "miSidebarHeaders", "miRuler", "miStatusbar",
         "miFlatIcons", "miGridLines", "-", "Date1", "miCounterView", "miDailyCounterView", "Batchcopy1",
         "miViewersView"});
    // Created between the two calls of add, which is what places the submenu after "miViewersView"
    // and before the last group.
    QMenu *filter = view->addMenu(tr("Filter"));
    filter->setObjectName(u"miFilterPlace"_s);
    for (const char *name : {"miFilterMenubar", "miFilterHeader", "miFilterStatusbar"})
        filter->addAction(f.action(QString::fromLatin1(name)));
    add({"-", "miReadOnly", "miWordwrapOff", "mibrowser", "miCopyDirectly"});
    // Dragging can change the widths at any moment, so the caption is built anew each time the
    // menu is about to open.
    connect(view, &QMenu::aboutToShow, this, &ViewCommands::updatePanelsCaption);

    // "Online search exactly" keeps its mark in "View" too
    if (QAction *online = f.action(u"miOnline"_s)) {
        // Gives an action registered elsewhere the same two properties that viewOption sets, so
        // loadViewOptions restores it too. This has to happen before the options are loaded.
        online->setProperty("viewKey", u"onl"_s);
        online->setProperty("viewSection", kView);
        connect(online, &QAction::toggled, this, [this](bool on) { f.settings.setFlag(kView, u"onl"_s, on); });
    }
}

void ViewCommands::extendExtrasMenu(QMenu *extras)
{
    // Kept for applyShortMenus, which takes entries out and puts them back, and for opening the
    // menu again after the switch.
    m_extras = extras;
    extras->addSeparator();
    for (const char *name : {"toNoteslist", "toGlobalsearchlist", "toTagslist", "toEditor"})
        extras->addAction(f.action(QString::fromLatin1(name)));
    extras->addSeparator();
    // "Short menu" is not among the captions of extrasShortMenuHidden, so it stays in the short
    // menu and can bring the long one back.
    extras->addAction(f.action(u"miShortmenu1"_s));
}

void ViewCommands::buildSidebarButtons()
{
    const auto button = [this](const QString &name, const QString &command) {
        auto *b = new QToolButton(f.ToolBar2);
        b->setObjectName(name);
        b->setDefaultAction(f.action(command));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return b;
    };
    // The icons are set on the actions, and the buttons take them over through setDefaultAction.
    const QStyle *style = QApplication::style();
    f.action(u"miShowleftpanel"_s)->setIcon(style->standardIcon(QStyle::SP_ArrowLeft));
    f.action(u"miShowrightpanel"_s)->setIcon(style->standardIcon(QStyle::SP_ArrowRight));
    // Read before anything is inserted, so that the left button can go in front of the first
    // existing entry. An empty toolbar has no such entry, and the button is simply added.
    const QList<QAction *> existing = f.ToolBar2->actions();
    m_leftButton = existing.isEmpty() ? f.ToolBar2->addWidget(button(u"ToolButton68"_s, u"miShowleftpanel"_s))
                                      : f.ToolBar2->insertWidget(existing.first(),
                                                                 button(u"ToolButton68"_s, u"miShowleftpanel"_s));
    m_rightSeparator = f.ToolBar2->addSeparator();
    m_rightButton = f.ToolBar2->addWidget(button(u"ToolButton77"_s, u"miShowrightpanel"_s));
    // A widget in a toolbar is shown and hidden through the action that addWidget returned, not
    // through the widget itself. Both buttons stay hidden until ApplyPanelModes finds a sidebar in
    // "Auto".
    m_leftButton->setVisible(false);
    m_rightSeparator->setVisible(false);
    m_rightButton->setVisible(false);
    // a double click on the search toolbar shows or hides the tab ruler
    f.ToolBar2->installEventFilter(this);
}

// ---------------------------------------------------------------- sizes

void ViewCommands::loadSizes()
{
    // Fills the fields first and then moves the splitters from them. The widths are set without
    // regard to the modes, so an "Auto" sidebar is open after this until ApplyPanelModes collapses
    // it.
    const Settings &s = f.settings;
    leftWidth = s.number(kWindow, u"sp1"_s);
    editorNormal = s.number(kWindow, u"sp2"_s);
    stacksNormal = s.number(kWindow, u"sp3"_s);
    rightWidth = s.number(kWindow, u"sp4"_s);
    // The fallback for maximized heights: half the window, but at least 100. A window 900 high
    // gives 450, one 150 high gives 100.
    const int half = std::max(100, f.height() / 2);
    // The key is tested because this fallback depends on the window's height and so cannot be a
    // fixed default.
    editorMaximized = s.local.hasKey(kWindow, u"sp5"_s) ? s.number(kWindow, u"sp5"_s) : half;
    stacksMaximized = s.local.hasKey(kWindow, u"sp6"_s) ? s.number(kWindow, u"sp6"_s) : half;
    // The height to which Up1Click and Down1Click return when their enlargement is switched off.
    baseEditorHeight = editorNormal;
    enlargement = NoEnlargement;
    setFirst(f.Splitter1, leftWidth);
    setSecond(f.Splitter5, rightWidth);
    applyHeights();
}

void ViewCommands::storeSizes(IniFile &ini) const
{
    // Widths are taken from the splitters as they stand, with the fields as fallback. A hidden
    // part has size 0 in a splitter, so it falls back as well.
    const int left = f.Splitter1->sizes().value(0);
    const int right = f.Splitter5->sizes().value(1);
    // a collapsed sidebar keeps its open width
    ini.writeInteger(kWindow, u"sp1"_s, left > 1 && leftMode() != Hide ? left : leftWidth);
    ini.writeInteger(kWindow, u"sp4"_s, right > 1 && rightMode() != Hide ? right : rightWidth);
    // Heights come from the fields, because the splitters show just one of the two sets, normal or
    // maximized, at a time.
    ini.writeInteger(kWindow, u"sp2"_s, editorNormal);
    ini.writeInteger(kWindow, u"sp3"_s, stacksNormal);
    ini.writeInteger(kWindow, u"sp5"_s, editorMaximized);
    ini.writeInteger(kWindow, u"sp6"_s, stacksMaximized);
}

void ViewCommands::applyHeights()
{
    // Cleared first, so that a resize arriving from now on can schedule another run.
    m_heightsPending = false;
    // Chooses the set of heights for the window's present state. This runs after each resize or
    // state change, so a height that was set on a splitter but not stored in its field would be
    // lost here.
    const bool maximized = f.isMaximized();
    setSecond(f.Splitter2, maximized ? editorMaximized : editorNormal);
    setSecond(f.Splitter4, maximized ? stacksMaximized : stacksNormal);
    // while maximized the widths and the temporary sizes stay as they are
    for (QSplitter *side : {f.Splitter1, f.Splitter5})
        side->handle(1)->setEnabled(!maximized && side->handleWidth() != 0);
    if (QMenu *load = f.findChild<QMenu *>(u"miLoadsettings"_s))
        load->menuAction()->setEnabled(!maximized);
    enable(u"Up1"_s, !maximized);
    enable(u"Down1"_s, !maximized);
    // The width commands for the sidebars need at least one sidebar that is not hidden. The one
    // for the editor needs both out of "Auto", where opening and collapsing would change the
    // editor's width again.
    const bool bothHidden = leftMode() == Hide && rightMode() == Hide;
    enable(u"miWidthLeft"_s, !maximized && !bothHidden);
    enable(u"miWidthRight"_s, !maximized && !bothHidden);
    enable(u"miWidthEditor"_s, !maximized && leftMode() != Auto && rightMode() != Auto);
}

void ViewCommands::scheduleHeights()
{
    // A burst of resize events leads to one run. The zero timer puts it after the current event,
    // when the window has its new geometry.
    if (m_heightsPending)
        return;
    m_heightsPending = true;
    QTimer::singleShot(0, this, &ViewCommands::applyHeights);
}

void ViewCommands::setEditorHeight(int height)
{
    // Stored as the normal height, so the next applyHeights keeps it. Callers make sure that the
    // window is not maximized.
    editorNormal = height;
    setSecond(f.Splitter2, height);
}

// ---------------------------------------------------------------- sidebars

bool ViewCommands::leftOpen() const { return f.Splitter1->sizes().value(0) > 1; }
// Whether a sidebar is open is read from the splitter, not from a flag. Both the collapsed size of
// 1 and the 0 of a hidden part count as closed.
bool ViewCommands::rightOpen() const { return f.Splitter5->sizes().value(1) > 1; }

void ViewCommands::setLeftOpen(bool open)
{
    // a collapsed sidebar has no splitter to drag
    if (open) {
        // A negative width gives the handle back the width of the current style.
        f.Splitter1->setHandleWidth(-1);
        f.Splitter1->handle(1)->setEnabled(!f.isMaximized());
        setFirst(f.Splitter1, leftWidth);
    } else {
        // The width must be saved before the splitter is set to 1, or there would be nothing to
        // open the sidebar with later. Closing twice does no harm, as a width of 1 is not saved.
        if (const int w = f.Splitter1->sizes().value(0); w > 1)
            leftWidth = w;
        f.Splitter1->setHandleWidth(0);
        f.Splitter1->handle(1)->setEnabled(false);
        // At 1 px the sidebar is still visible to Qt and can take the focus, which is how
        // focusChanged gets to open it again.
        setFirst(f.Splitter1, 1);
    }
    // The new sizes take effect before the caller goes on, so that measurements such as those in
    // FitColumns see them.
    pumpMessages();
}

void ViewCommands::setRightOpen(bool open)
{
    // Same steps as setLeftOpen, but the sidebar is the second part of its splitter.
    if (open) {
        f.Splitter5->setHandleWidth(-1);
        f.Splitter5->handle(1)->setEnabled(!f.isMaximized());
        setSecond(f.Splitter5, rightWidth);
    } else {
        if (const int w = f.Splitter5->sizes().value(1); w > 1)
            rightWidth = w;
        f.Splitter5->setHandleWidth(0);
        f.Splitter5->handle(1)->setEnabled(false);
        setSecond(f.Splitter5, 1);
    }
    pumpMessages();
}

// Sidebars in other modes keep their state, and the widths of those closed here are remembered by
// the setters.
void ViewCommands::collapseAutoSidebars()
{
    if (leftMode() == Auto && leftOpen())
        setLeftOpen(false);
    if (rightMode() == Auto && rightOpen())
        setRightOpen(false);
}

void ViewCommands::focusChanged(QWidget *old, QWidget *now)
{
    // only moves inside the main window count; a dialog or a menu leaves it as it is
    if (!now || now->window() != &f)
        return;
    // The mark may be left over from a time when both sidebars were in "Auto". ApplyPanelModes
    // disables the action otherwise, so the enabled state is checked as well.
    const QAction *alternately = f.action(u"miSidebars"_s);
    const bool alternate = alternately->isChecked() && alternately->isEnabled();
    // All four answers are taken before a sidebar moves, because the setters run pending events
    // and the focus could change meanwhile.
    const bool wasLeft = inside(f.Panel3, old), isLeft = inside(f.Panel3, now);
    const bool wasRight = inside(f.TntListView3, old), isRight = inside(f.TntListView3, now);
    if (leftMode() == Auto && isLeft && !wasLeft) {
        setLeftOpen(true);
        if (alternate && rightOpen())
            setRightOpen(false);
    } else if (leftMode() == Auto && wasLeft && !isLeft) {
        setLeftOpen(false);
        // If the focus went straight to the tags list, the second half opens it, so it is not
        // opened here.
        if (alternate && !isRight && rightMode() == Auto)
            setRightOpen(true);
    }
    // Moving from the tags list to the left sidebar with alternation on: the first half opens the
    // left and closes the right one. This half then closes the right one again, which changes
    // nothing, and leaves the left open because isLeft is true.
    if (rightMode() == Auto && isRight && !wasRight) {
        setRightOpen(true);
        if (alternate && leftOpen())
            setLeftOpen(false);
    } else if (rightMode() == Auto && wasRight && !isRight) {
        setRightOpen(false);
        if (alternate && !isLeft && leftMode() == Auto)
            setLeftOpen(true);
    }
}

void ViewCommands::ApplyPanelModes()
{
    // Runs in steps: visibility and enabled commands first, then heights, then widths, and the
    // columns at the end, since they are fitted to the final widths. It has to be called after a
    // mode changes in the settings.
    const int left = leftMode(), right = rightMode();
    // 1. the right sidebar's button
    const bool rightAuto = right == Auto;
    // The sidebar buttons may not have been built yet; the modes still apply without them.
    if (m_rightButton) {
        m_rightSeparator->setVisible(rightAuto);
        m_rightButton->setVisible(rightAuto);
    }
    enable(u"miShowrightpanel"_s, rightAuto);
    // 2. a hidden right sidebar takes the tag commands with it
    const bool rightShown = right != Hide;
    f.TntListView3->setVisible(rightShown);
    for (const char *name : {"toTagslist", "miTag", "miAlarmTag"})
        enable(QString::fromLatin1(name), rightShown);
    // 3. the left sidebar's button in front of the search field
    const bool leftAuto = left == Auto;
    if (m_leftButton)
        m_leftButton->setVisible(leftAuto);
    enable(u"miShowleftpanel"_s, leftAuto);
    // 4. without the left sidebar the program works on one stack
    const bool leftShown = left != Hide;
    f.Panel3->setVisible(leftShown);
    for (const char *name : {"ToolButton47", "ToolButton49", "miOpen", "toGlobalsearchlist", "miStkMut", "miStkDel",
                             "miStkNeu", "miGlobSuch", "miItemCopy", "miItemMove", "miGlobalSearch0", "miTagGlobal3",
                             "miGlobalsearch4"})
        enable(QString::fromLatin1(name), leftShown);
    // 5. the commands that need both sidebars in "Auto", or none
    enable(u"miSidebars"_s, leftAuto && rightAuto);
    applyHeights();
    // 6. the widths; an "Auto" sidebar starts collapsed unless it has the focus
    const QWidget *focus = QApplication::focusWidget();
    // A hidden sidebar is left alone, as its splitter gives it no room anyway. One that is neither
    // hidden nor in "Auto" is opened at its remembered width.
    if (leftShown) {
        if (leftAuto && !inside(f.Panel3, focus))
            setLeftOpen(false);
        else
            setLeftOpen(true);
    }
    if (rightShown) {
        if (rightAuto && !inside(f.TntListView3, focus))
            setRightOpen(false);
        else
            setRightOpen(true);
    }
    // 7. the spell checker has one dialog style here, and its end-of-check
    // message reads its settings when a check ends: nothing to apply
    // 8. the lock of the open stack's file follows "net"
    f.stack.ApplyLock(f.stackCommands->lockRules());
    FitColumns();
}

// ---------------------------------------------------------------- fitting

void ViewCommands::FitColumns()
{
    // The room left for the last columns, never below 20. A list 300 wide with 180 used gives 99,
    // and a sidebar collapsed to 1 px gives 20 instead of a negative width.
    const auto rest = [](QTreeWidget *list, int used) { return std::max(20, list->width() - used - 21); };
    QTreeWidget *stacks = f.TntListView2;
    stacks->setColumnWidth(StacksListCommands::CommentColumn,
                           rest(stacks, stacks->columnWidth(StacksListCommands::NameColumn)
                                            + stacks->columnWidth(StacksListCommands::CountColumn)));
    f.TntListView3->setColumnWidth(1, rest(f.TntListView3, f.TntListView3->columnWidth(0)));
    QTreeWidget *global = f.TntListView4;
    // Each column after the first gets half of the rest. The division drops an odd pixel, so 99
    // gives 49.
    const int each = rest(global, global->columnWidth(0)) / 2;
    for (int c = 1; c < global->columnCount(); ++c)
        global->setColumnWidth(c, each);
    fitSearchFields();
    fitMainToolbar();
}

void ViewCommands::fitSearchFields()
{
    // Adds up the width to keep free of the search field, which is larger when a sidebar button is
    // shown. With both sidebars in "Auto" it is 442 + 36 = 478: a toolbar 700 wide leaves 222 for
    // the field, and one 500 wide leaves the minimum of 60.
    int used = leftMode() == Auto ? 442 : 418;
    if (rightMode() == Hide)
        used += 1;
    else if (rightMode() == Auto)
        used += 36;
    // the rule's width, or less where this style's buttons need more room than
    // the rule leaves them: no button goes into the toolbar's overflow
    f.TntComboBox2->setMaximumWidth(std::max(60, f.ToolBar2->width() - used));
    f.TnTComboBox1->setMaximumWidth(std::max(40, f.ToolBar3->width() - 76));
}

void ViewCommands::fitMainToolbar()
{
    // FitColumns can get here before the main toolbar has its buttons.
    if (!f.ToolButton7)
        return;
    // "E&xit" gives way first and "&Settings" 26 px later. With the lower threshold of 852, a
    // width of 840 hides the first and keeps the second, and from 826 downwards both are gone.
    const int threshold = f.ToolButton87 && f.ToolButton87->isVisible() ? 878 : 852;
    const int width = f.ToolBar1->width();
    const bool exitShown = width > threshold;
    f.ToolButton7->setVisible(exitShown);
    if (f.ToolButton7Separator)
        f.ToolButton7Separator->setVisible(exitShown);
    const bool settingsShown = width > threshold - 26;
    if (f.ToolButton69)
        f.ToolButton69->setVisible(settingsShown);
    if (f.ToolButton69Separator)
        f.ToolButton69Separator->setVisible(settingsShown);
}

bool ViewCommands::eventFilter(QObject *watched, QEvent *event)
{
    // Each event is passed on to its widget after this; the filter only reacts and does not
    // consume anything.
    switch (event->type()) {
    case QEvent::WindowStateChange:
        if (watched == &f)
            scheduleHeights();
        break;
    // The columns are fitted from a zero timer, once the resize has been handled. Doing it inside
    // the event would change widths in the middle of a layout.
    case QEvent::Resize:
        if (watched == &f)
            scheduleHeights();
        else if (watched == f.ToolBar1)
            fitMainToolbar();
        else
            QTimer::singleShot(0, this, &ViewCommands::FitColumns);
        break;
    case QEvent::MouseButtonDblClick:
        // Switches the ruler on screen only. The mark of "miRuler" and its setting stay, so
        // loading the options again restores the stored state.
        if (watched == f.ToolBar2)
            f.TnTRichEditURL2->setVisible(!f.TnTRichEditURL2->isVisible());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- view options

void ViewCommands::loadViewOptions()
{
    // While this is set, changed marks do not trigger their effects. Otherwise options would be
    // applied one by one with others not yet loaded, and "Short menu" would even open its menu.
    m_loadingOptions = true;
    for (const QString &name : f.commands.names()) {
        QAction *a = f.action(name);
        const QString key = a->property("viewKey").toString();
        // Commands that were not set up as view options have no such property.
        if (key.isEmpty())
            continue;
        a->setChecked(f.settings.flag(a->property("viewSection").toString(), key));
    }
    // toggled is sent only when a mark changes, so relying on it would miss options whose mark was
    // already right. That is why the effects follow here explicitly.
    m_loadingOptions = false;
    // each option applied once, whatever its mark was before
    f.ToolBar1->setVisible(f.action(u"miToolbar"_s)->isChecked());
    f.notesListCommands->header->setVisible(f.action(u"miNoteListHeader"_s)->isChecked());
    for (QTreeWidget *list : {f.TntListView2, f.TntListView3, f.TntListView4})
        list->setHeaderHidden(!f.action(u"miSidebarHeaders"_s)->isChecked());
    f.TnTRichEditURL2->setVisible(f.action(u"miRuler"_s)->isChecked());
    f.TntStatusBar1->setVisible(f.action(u"miStatusbar"_s)->isChecked());
    applyFlatIcons(f.action(u"miFlatIcons"_s)->isChecked());
    applyGridLines(f.action(u"miGridLines"_s)->isChecked());
    const std::pair<const char *, const char *> entries[] = {
        {"Date1", "DatumA"}, {"miCounterView", "countA"}, {"miDailyCounterView", "dcountA"},
        {"Batchcopy1", "batchA"}, {"miViewersView", "ViewerA"}};
    // Pairs each option with the menu entry it shows or hides. An entry without an action is
    // skipped, but the options themselves must be registered.
    for (const auto &[option, entry] : entries) {
        if (QAction *a = f.action(QString::fromLatin1(entry)))
            a->setVisible(f.action(QString::fromLatin1(option))->isChecked());
    }
    int place = f.settings.number(kLocal, u"fil"_s);
    // A number outside 1 to 3 counts as the status bar, which also keeps the index below within
    // the array. A stored 2 picks the second name, the note list header.
    if (place < 1 || place > 3)
        place = 3;
    const char *const placeNames[] = {"miFilterMenubar", "miFilterHeader", "miFilterStatusbar"};
    f.action(QString::fromLatin1(placeNames[place - 1]))->setChecked(true);
    // Comes last because it reads the marks of both "Short menu" options.
    applyShortMenus();
}

void ViewCommands::showFilterPlace(int place)
{
    // updateFilterDisplay is not told the place, so the setting is written before the call.
    f.settings.setNumber(kLocal, u"fil"_s, place);
    f.notesListCommands->updateFilterDisplay();
}

void ViewCommands::applyFlatIcons(bool flat)
{
    for (QToolBar *bar : {f.ToolBar1, f.ToolBar2, f.ToolBar3}) {
        // Works on the buttons present now. Buttons added to a toolbar later keep their own look
        // until this runs again.
        for (QToolButton *button : bar->findChildren<QToolButton *>())
            button->setAutoRaise(flat);
        bar->setMinimumHeight(flat ? 23 : 28);
    }
}

void ViewCommands::applyGridLines(bool on)
{
    // Vertical lines separate the columns of the tree lists; the notes list gets just the line
    // below each item. An empty style sheet takes the lines away again.
    const QString lines = u"QTreeView::item { border-bottom: 1px solid palette(mid); border-right: 1px solid "
                          u"palette(mid); }"_s;
    for (QTreeWidget *list : {f.TntListView2, f.TntListView3, f.TntListView4})
        list->setStyleSheet(on ? lines : QString());
    f.VST1->setStyleSheet(on ? u"QListView::item { border-bottom: 1px solid palette(mid); }"_s : QString());
    FitColumns();
}

void ViewCommands::updatePanelsCaption()
{
    if (!m_panels)
        return;
    // Shows the remembered sidebar widths, so a collapsed one appears with the width it will open
    // at. Widths of 200, 600 and 180 read "Panels:  | 200 | 600 | 180 |".
    m_panels->setTitle(tr("&Panels") + u":  | "_s + QString::number(leftWidth) + u" | "_s
                       + QString::number(f.Panel1->width()) + u" | "_s + QString::number(rightWidth) + u" |"_s);
}

// ---------------------------------------------------------------- commands

void ViewCommands::miShowleftpanelClick()
{
    // A hidden sidebar reports itself as closed, so without this test the call would try to open
    // it.
    if (leftMode() == Hide)
        return;
    setLeftOpen(!leftOpen());
    FitColumns();
}

void ViewCommands::miShowrightpanelClick()
{
    if (rightMode() == Hide)
        return;
    setRightOpen(!rightOpen());
    FitColumns();
}

void ViewCommands::Up1Click()
{
    if (f.isMaximized())
        return;
    // A second click undoes the first. After Down1Click the state is NotesEnlarged, so a click
    // here switches straight to the large editor without passing through the base height.
    if (enlargement == EditorEnlarged) {
        setEditorHeight(baseEditorHeight);
        enlargement = NoEnlargement;
    } else {
        // Leaves the notes list about as many pixels as "mip" says: a panel 700 high with a
        // setting of 100 gives the editor 600.
        setEditorHeight(f.Panel1->height() - f.settings.number(kLocal, u"mip"_s));
        enlargement = EditorEnlarged;
    }
}

void ViewCommands::Down1Click()
{
    if (f.isMaximized())
        return;
    if (enlargement == NotesEnlarged) {
        setEditorHeight(baseEditorHeight);
        enlargement = NoEnlargement;
    } else {
        // The reverse of Up1Click: here the editor itself shrinks to the "mip" height and the
        // notes list gets the rest.
        setEditorHeight(f.settings.number(kLocal, u"mip"_s));
        enlargement = NotesEnlarged;
    }
}

void ViewCommands::miArrangeClick()
{
    // Sidebars in "Auto" are opened first, so the arrangement can be seen and the widths are set
    // on open panels.
    if (leftMode() == Auto && !leftOpen())
        setLeftOpen(true);
    if (rightMode() == Auto && !rightOpen())
        setRightOpen(true);
    // The right sidebar takes over the left one's width. The field is set even when the right
    // sidebar is hidden, so it has that width when it is shown again.
    rightWidth = leftWidth;
    if (rightMode() != Hide)
        setSecond(f.Splitter5, rightWidth);
    // The stacks panel gets the editor's height, which puts both on one line. It is stored for the
    // present window state, because setSizes does not report a move and applyHeights would
    // otherwise bring the old height back.
    const int editorHeight = f.Splitter2->sizes().value(1);
    (f.isMaximized() ? stacksMaximized : stacksNormal) = editorHeight;
    setSecond(f.Splitter4, editorHeight);
    FitColumns();
}

bool ViewCommands::askWidth(const QString &question, int current, int *width)
{
    const QString answer = ShowDialog(kInput, question, QString::number(current));
    bool ok = false;
    // Accepts a positive whole number with spaces around it, so " 250 " gives 250. Empty text,
    // "abc", "0" and "-5" return false and leave *width untouched.
    const int value = answer.trimmed().toInt(&ok);
    if (!ok || value <= 0)
        return false;
    *width = value;
    return true;
}

void ViewCommands::miWidthLeftClick()
{
    // Opened before measuring; the 1 px of a collapsed sidebar would make the window grow by
    // nearly the full new width.
    if (leftMode() == Auto && !leftOpen())
        setLeftOpen(true);
    const int current = f.Splitter1->sizes().value(0);
    int width = 0;
    if (!askWidth(u"Width of left sidebar ?\r\n\r\nin pixel"_s, current, &width))
        return;
    leftWidth = width;
    // The window changes by the difference, so the editor keeps its width. Going from 200 to 260
    // makes a window of 1000 into one of 1060. The splitter is set afterwards, since resizing
    // spreads the extra space in its own way.
    f.resize(f.width() + width - current, f.height());
    setFirst(f.Splitter1, width);
    FitColumns();
}

void ViewCommands::miWidthEditorClick()
{
    const int current = f.Panel1->width();
    int width = 0;
    if (!askWidth(u"Width of the editor ?\r\n\r\nin pixel"_s, current, &width))
        return;
    // Both sidebars are measured before the resize and set back after it, so the whole difference
    // goes to the editor.
    const int left = f.Splitter1->sizes().value(0);
    const int right = f.Splitter5->sizes().value(1);
    f.resize(f.width() + width - current, f.height());
    setFirst(f.Splitter1, left);
    setSecond(f.Splitter5, right);
    FitColumns();
}

void ViewCommands::miWidthRightClick()
{
    if (rightMode() == Auto && !rightOpen())
        setRightOpen(true);
    const int current = f.Splitter5->sizes().value(1);
    int width = 0;
    if (!askWidth(u"Width of right sidebar ?\r\n\r\nin pixel"_s, current, &width))
        return;
    rightWidth = width;
    // Noted before the resize, which may also change the left sidebar; it is restored below before
    // the new right width is set.
    const int left = f.Splitter1->sizes().value(0);
    f.resize(f.width() + width - current, f.height());
    setFirst(f.Splitter1, left);
    setSecond(f.Splitter5, width);
    FitColumns();
}

void ViewCommands::toControlClick(QWidget *target)
{
    // A hidden sidebar's controls are not visible and are left alone. A collapsed one is still
    // visible, so giving it the focus makes focusChanged open it.
    if (!target->isVisible() || target->hasFocus())
        return;
    target->setFocus(Qt::ShortcutFocusReason);
}

// ---------------------------------------------------------------- menus by keyboard

QPoint ViewCommands::contextMenuPoint(QWidget **control) const
{
    // Finds the focused control and a screen position for its menu, measured from the window's
    // frame. With the frame at (100, 50) and a left panel 200 wide, the notes list gives (319,
    // 150). Without the left panel its share of the width is 0.
    const QPoint topLeft = f.frameGeometry().topLeft();
    const int L = topLeft.x(), T = topLeft.y();
    const QWidget *focus = QApplication::focusWidget();
    const int left = f.Panel3->isVisible() ? f.Panel3->width() : 0;
    *control = nullptr;
    // Tested with inside, so focus in a child, such as the line edit of a combo box, counts for
    // the whole control.
    if (inside(f.TntListView4, focus)) {
        *control = f.TntListView4;
        return {L + 16, T + 100};
    }
    if (inside(f.TnTComboBox1, focus)) {
        *control = f.TnTComboBox1;
        return {L + 16, T + f.TntListView4->height() + 90};
    }
    if (inside(f.TntListView2, focus)) {
        *control = f.TntListView2;
        return {L + 16, T + f.Splitter4->handle(1)->mapTo(&f, QPoint(0, 0)).y() + 130};
    }
    if (inside(f.VST1, focus)) {
        *control = f.VST1;
        return {L + left + 19, T + 100};
    }
    if (inside(f.TntComboBox2, focus)) {
        *control = f.TntComboBox2;
        return {L + left + 19, T + f.VST1->height() + 90};
    }
    if (inside(f.TnTRichEditURL1, focus)) {
        *control = f.TnTRichEditURL1;
        return {L + left + 19, T + f.VST1->height() + 110};
    }
    if (inside(f.TntListView3, focus)) {
        *control = f.TntListView3;
        return {L + left + f.VST1->width() + 23, T + 100};
    }
    // The empty point is (0, 0), which could also be a real position, so callers must check
    // *control instead.
    return {};
}

void ViewCommands::Action2Execute()
{
    QWidget *control = nullptr;
    const QPoint at = contextMenuPoint(&control);
    if (!control)
        return;
    // the control's own menu, as a click of the right mouse button would open it
    QWidget *receiver = control;
    // Scroll areas receive their context menu events through the viewport, so the position must be
    // relative to it. A combo box gets the event directly.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        receiver = area->viewport();
    // The event lives on the stack, which is fine because sendEvent returns only after it has been
    // handled.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, receiver->mapFromGlobal(at), at);
    QCoreApplication::sendEvent(receiver, &event);
}

const QStringList &ViewCommands::editorShortMenuHidden()
{
    // Compared with the menu texts without "&" and without the key after a tab. The match is
    // exact, so a caption changed in the menu but not here would stay in the short menu.
    static const QStringList captions{u"Copy file link"_s, u"Select all"_s, u"Cut"_s, u"Copy"_s, u"Paste"_s,
                                      u"Undo"_s, u"Delete line"_s, u"to Online search 1"_s, u"to Online search 2"_s,
                                      u"to Online search 3"_s, u"to Online search 4"_s, u"TAB ruler"_s,
                                      u"Wordwrap"_s};
    return captions;
}

const QStringList &ViewCommands::extrasShortMenuHidden()
{
    // These are the captions of the four focus commands in registerCommands, and both places must
    // be changed together.
    static const QStringList captions{u"to Notes list"_s, u"to Global search"_s, u"to Tags list"_s, u"to Editor"_s};
    return captions;
}

void ViewCommands::applyShortMenus()
{
    // The entries are taken out of the menu, not hidden: a hidden action's key
    // would stop working as well.
    const auto apply = [](QMenu *menu, QList<QPointer<QAction>> &full, const QStringList &hidden, bool shortMenu) {
        if (!menu)
            return;
        // The full menu is recorded on the first run, before anything is taken out, and gives the
        // order for putting entries back. Entries added to the menu later are not in it and are
        // left alone.
        if (full.isEmpty()) {
            for (QAction *a : menu->actions())
                full << a;
        }
        const auto isLeftOut = [&hidden](const QAction *a) {
            // Reduces the text to its bare caption: "Cu&t" followed by a tab and "Ctrl+X" becomes
            // "Cut".
            return hidden.contains(a->text().section(u'\t', 0, 0).remove(u'&'));
        };
        for (qsizetype i = 0; i < full.size(); ++i) {
            QAction *a = full.at(i);
            // The list does not own the actions; one deleted meanwhile has become null and is
            // skipped.
            if (!a || !isLeftOut(a))
                continue;
            // Checking what is in the menu makes repeated calls harmless: an entry is neither
            // removed nor inserted twice.
            const bool inMenu = menu->actions().contains(a);
            if (shortMenu && inMenu) {
                menu->removeAction(a);
            } else if (!shortMenu && !inMenu) {
                // Looks for the next entry of the full order that is in the menu now. With A, B,
                // C, D and both B and C taken out, B goes before D, then C also before D, which
                // restores the order. If none follows, the null pointer appends the entry at the
                // end.
                QAction *before = nullptr;
                for (qsizetype j = i + 1; j < full.size() && !before; ++j) {
                    if (full.at(j) && menu->actions().contains(full.at(j)))
                        before = full.at(j);
                }
                menu->insertAction(before, a);
            }
        }
    };
    // A menu that was not found or not built yet is null and is skipped.
    apply(f.findChild<QMenu *>(u"PopupMenu0"_s), m_editorMenuFull, editorShortMenuHidden(),
          f.action(u"miShortmenu0"_s)->isChecked());
    apply(m_extras, m_extrasFull, extrasShortMenuHidden(), f.action(u"miShortmenu1"_s)->isChecked());
}

void ViewCommands::miShortmenu0Click()
{
    applyShortMenus();
    // the editor menu opens again where it was opened last
    if (QMenu *menu = f.findChild<QMenu *>(u"PopupMenu0"_s)) {
        // The position is read now, and the menu is opened from a zero timer, after the click that
        // closed it has been dealt with.
        const QPoint at = menu->pos();
        QTimer::singleShot(0, this, [this, menu, at] { reopenMenu(menu, at); });
    }
}

void ViewCommands::miShortmenu1Click()
{
    applyShortMenus();
    // "E&xtras" opens again, as Alt, release, X would open it
    if (m_extras) {
        QTimer::singleShot(0, this, [this] {
            // Checked again when the timer fires, because the menu or the window may have gone by
            // then.
            if (m_extras && f.isVisible())
                f.menuBar()->setActiveAction(m_extras->menuAction());
        });
    }
}

} // namespace folivo
