/*
 * Builds the main window and ties the controllers of the program together. The constructor makes
 * the controllers, lets them register their commands, and then builds menus and tool bars that
 * look those commands up by name; the shortcuts are settled last, when the commands exist.
 * Controllers that need one another get references at construction, or are joined by signals where
 * the order of making does not allow that. The first show event hands over to the start sequence
 * in ShellCommands, and closing the window is turned into a request to its exit sequence.
 */
#include "app/ui/TForm1.h"

#include "app/ui/SettingsCommands.h"
#include "app/ui/ShellCommands.h"
#include "app/ui/ShortcutsFirst.h"
#include "app/ui/ViewCommands.h"
#include "dates/ui/CalendarCommands.h"
#include "editor/ui/CalculatorCommands.h"
#include "editor/ui/EditorCommands.h"
#include "editor/ui/PickerCommands.h"
#include "editor/ui/TemplateCommands.h"
#include "editor/ui/TextCommands.h"
#include "hotkeys/ui/HotkeysCommands.h"
#include "links/ui/ExchangeCommands.h"
#include "links/ui/BatchCommands.h"
#include "links/ui/LinkCommands.h"
#include "links/ui/LinkMaintenanceCommands.h"
#include "lists/ui/ListEditorCommands.h"
#include "notes/ui/FilterCommands.h"
#include "notes/ui/GlobalSearchCommands.h"
#include "notes/ui/MarksCommands.h"
#include "notes/ui/NoteCommands.h"
#include "notes/ui/NotesListCommands.h"
#include "notes/ui/QuickMenuCommands.h"
#include "notes/ui/SearchCommands.h"
#include "notes/ui/SortCommands.h"
#include "notes/ui/TagsCommands.h"
#include "proofing/ui/AutoCorrectionCommands.h"
#include "proofing/ui/SpellCommands.h"
#include "replace/ui/ReplaceCommands.h"
#include "settings/ui/SettingsDialogCommands.h"
#include "store/ui/BackupCommands.h"
#include "store/ui/StackCommands.h"
#include "store/ui/StacksListCommands.h"
#include "store/ui/VisitsCommands.h"
#include "viewers/ui/SyncCommands.h"
#include "viewers/ui/ViewerCommands.h"
#include "workbench/StatusPanels.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace folivo {

TForm1::TForm1(Services services, QWidget *parent) : Workbench(std::move(services), parent)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Folivo"));
    setMinimumSize(800, 480);
    resize(980, 680);

    // Comes before the menus and tool bars: both fetch actions by name, and both call into
    // controllers such as viewCommands and notesListCommands.
    createControllers();

    buildMenus();
    buildToolBars();

    // Esc in the notes list ends or minimizes the program.
    VST1->addAction(action(QStringLiteral("miESC")));
    // Needs the commands registered by the controllers and also "DatumA", which buildMenus adds
    // itself. A window command added after this point would get neither the window as its owner
    // nor a second key from here.
    makeShortcutsReachable();

    // The tray menu shares its actions with the rest of the program, so disabling a command there
    // disables it here too.
    PopupMenu7 = new QMenu(this);
    PopupMenu7->setObjectName(QStringLiteral("PopupMenu7"));
    addToMenu(PopupMenu7, {"miTrayShow", "miTrayHide", "-", "miTrayExit"});
    CoolTrayIcon1->setContextMenu(PopupMenu7);
    // Only a plain click is passed on. The context menu set above serves the right button, and the
    // other activation reasons are ignored.
    connect(CoolTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            shellCommands->trayIconClicked();
    });

    // Not started here. Each start gives one timeout, which hides the window in the tray; a
    // repeating timer would hide it again after the user had brought it back.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setSingleShot(true);
    connect(Timer2, &QTimer::timeout, this, [this] { shellCommands->miTrayHideClick(); });

    // A double click on the status bar acts like choosing "miReadOnly" in the menu. It goes
    // through the action, so nothing happens while the command is disabled.
    connect(TntStatusBar1, &StatusPanels::doubleClicked, this,
            [this] { action(QStringLiteral("miReadOnly"))->trigger(); });
}

// Destroying a unique_ptr needs the full type of what it holds; the controller headers included
// above provide it here.
TForm1::~TForm1() = default;

// Runs in two passes: first the controllers are made and connected, then their commands are
// registered. The members are dereferenced to pass references on, so moving a line above one it
// depends on would dereference an empty unique_ptr.
void TForm1::createControllers()
{
    // each after the controllers it asks for something
    stacksListCommands = std::make_unique<StacksListCommands>(*this);
    visitsCommands = std::make_unique<VisitsCommands>(*this, *stacksListCommands);
    stackCommands = std::make_unique<StackCommands>(*this, *stacksListCommands, *visitsCommands);
    backupCommands = std::make_unique<BackupCommands>(*this);
    listEditorCommands = std::make_unique<ListEditorCommands>(*this);
    // The start of a chain: the templates take the editor, the pickers take the templates, and the
    // text and calculator commands take the pickers. These five cannot change places freely.
    editorCommands = std::make_unique<EditorCommands>(*this, *visitsCommands);
    templateCommands = std::make_unique<TemplateCommands>(*this, *editorCommands, *listEditorCommands);
    pickerCommands = std::make_unique<PickerCommands>(*this, *templateCommands, *listEditorCommands);
    textCommands = std::make_unique<TextCommands>(*this, *pickerCommands);
    calculatorCommands = std::make_unique<CalculatorCommands>(*this, *pickerCommands);
    notesListCommands = std::make_unique<NotesListCommands>(*this);
    // Search, marks and quick menus come before the global search, which takes all three. The
    // filter and tags commands take the global search in turn and so follow it.
    searchCommands = std::make_unique<SearchCommands>(*this);
    marksCommands = std::make_unique<MarksCommands>(*this);
    quickMenuCommands = std::make_unique<QuickMenuCommands>(*this, *listEditorCommands);
    globalSearchCommands = std::make_unique<GlobalSearchCommands>(
        *this, *searchCommands, *marksCommands, *quickMenuCommands, *stacksListCommands, *pickerCommands);
    filterCommands = std::make_unique<FilterCommands>(*this, *searchCommands, *globalSearchCommands, *quickMenuCommands,
                                                      *pickerCommands);
    tagsCommands = std::make_unique<TagsCommands>(*this, *searchCommands, *globalSearchCommands);
    noteCommands = std::make_unique<NoteCommands>(*this, *stacksListCommands, *visitsCommands);
    sortCommands = std::make_unique<SortCommands>(*this, *visitsCommands);
    replaceCommands = std::make_unique<ReplaceCommands>(*this, *searchCommands, *stacksListCommands, *templateCommands);
    linkCommands = std::make_unique<LinkCommands>(*this, *searchCommands, *globalSearchCommands, *listEditorCommands,
                                                  *pickerCommands);
    // the quick menus hand links and replace files to the controllers above them
    connect(quickMenuCommands.get(), &QuickMenuCommands::quickLinkChosen, linkCommands.get(),
            [this](const QString &target) { linkCommands->ActivateLink(target, QGuiApplication::keyboardModifiers()); });
    // quickMenuCommands is made before replaceCommands and cannot be given a reference to it, so
    // the chosen file travels by signal. With replaceCommands as the receiver, the connection ends
    // when that object is destroyed.
    connect(quickMenuCommands.get(), &QuickMenuCommands::replaceFileChosen, replaceCommands.get(),
            &ReplaceCommands::ApplyReplaceFile);
    exchangeCommands = std::make_unique<ExchangeCommands>(*this, *visitsCommands);
    calendarCommands = std::make_unique<CalendarCommands>(*this);
    linkMaintenanceCommands = std::make_unique<LinkMaintenanceCommands>(
        *this, *searchCommands, *stacksListCommands, *visitsCommands, *templateCommands, *pickerCommands);
    batchCommands = std::make_unique<BatchCommands>(*this, *linkCommands, *listEditorCommands);
    autoCorrectionCommands = std::make_unique<AutoCorrectionCommands>(*this, *editorCommands, *listEditorCommands);
    spellCommands = std::make_unique<SpellCommands>(*this, *editorCommands);
    viewerCommands = std::make_unique<ViewerCommands>(*this, *linkCommands);
    // Takes the stack, search, global search and link controllers, so it stands behind all four.
    syncCommands = std::make_unique<SyncCommands>(*this, *stackCommands, *searchCommands, *globalSearchCommands,
                                                  *linkCommands);
    hotkeysCommands = std::make_unique<HotkeysCommands>(*this, *visitsCommands, *templateCommands, *searchCommands,
                                                        *globalSearchCommands, *autoCorrectionCommands);
    // These three are given nothing but the window, so their arguments do not tie them to a place
    // in the order.
    settingsCommands = std::make_unique<SettingsCommands>(*this);
    shellCommands = std::make_unique<ShellCommands>(*this);
    viewCommands = std::make_unique<ViewCommands>(*this);
    // The references are bundled in Parts; its braces are filled by position, so the order here
    // must follow the order of the members in that struct.
    settingsDialogCommands = std::make_unique<SettingsDialogCommands>(
        *this, SettingsDialogCommands::Parts{*stacksListCommands, *visitsCommands, *stackCommands, *pickerCommands,
                                             *searchCommands, *tagsCommands, *syncCommands});
    // Sidebars that open by themselves are folded in when the settings dialog opens; the
    // connection below puts the panels back by their modes once it has closed.
    connect(settingsDialogCommands.get(), &SettingsDialogCommands::opening, this,
            [this] { viewCommands->collapseAutoSidebars(); });
    connect(settingsDialogCommands.get(), &SettingsDialogCommands::closed, this,
            [this] { viewCommands->ApplyPanelModes(); });
    // A setting that needs a restart takes the same way out as the "Exit" command, so the exit
    // sequence is not bypassed.
    connect(settingsDialogCommands.get(), &SettingsDialogCommands::restartRequired, this,
            [this] { shellCommands->miExitClick(); });

    // "Help" first: the windows made while registering take its key
    shellCommands->registerCommands();
    // Registration begins only after the last controller is made, so a registerCommands that asks
    // the window for another controller finds it.
    settingsCommands->registerCommands();
    viewCommands->registerCommands();
    stackCommands->registerCommands();
    stacksListCommands->registerCommands();
    visitsCommands->registerCommands();
    backupCommands->registerCommands();
    listEditorCommands->registerCommands();
    editorCommands->registerCommands();
    templateCommands->registerCommands();
    pickerCommands->registerCommands();
    textCommands->registerCommands();
    calculatorCommands->registerCommands();
    filterCommands->registerCommands();
    tagsCommands->registerCommands();
    marksCommands->registerCommands();
    noteCommands->registerCommands();
    sortCommands->registerCommands();
    searchCommands->registerCommands();
    globalSearchCommands->registerCommands();
    replaceCommands->registerCommands();
    linkCommands->registerCommands();
    exchangeCommands->registerCommands();
    calendarCommands->registerCommands();
    linkMaintenanceCommands->registerCommands();
    batchCommands->registerCommands();
    autoCorrectionCommands->registerCommands();
    spellCommands->registerCommands();
    viewerCommands->registerCommands();
    syncCommands->registerCommands();
    settingsDialogCommands->registerCommands();
    hotkeysCommands->registerCommands();
}

// These three hand out controllers as narrow interfaces. They dereference the unique_ptr without a
// test, so they may be called only once createControllers has made the controller behind them;
// noteEditor, for example, must not be used before editorCommands exists.
NotesListPort &TForm1::notesList() { return *notesListCommands; }
OpenStackPort &TForm1::openStack() { return *stackCommands; }
EditorPort &TForm1::noteEditor() { return *editorCommands; }

// Appends commands to the end of a menu by name, with "-" for a separator. A name without an
// action is skipped silently, so a misspelt one shows up only as a missing entry. One action may
// sit in several menus, as "Replacefileeditor1" does, and then shares its text, key and enabled
// state between them.
void TForm1::addToMenu(QMenu *menu, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (qstrcmp(name, "-") == 0)
            menu->addSeparator();
        else if (QAction *a = action(QString::fromLatin1(name)))
            menu->addAction(a);
    }
}

// Entries are appended, so the order of the calls is the order on screen, and later calls for the
// same menu add blocks at its end. The same holds for the bar: "DatumA" and "FilterA" are added
// after Help, and Notes follows them. Only "Templates1" is placed by insertion.
void TForm1::buildMenus()
{
    QMenu *stackMenu = menuBar()->addMenu(tr("&Stack"));
    stackMenu->setObjectName(QStringLiteral("miStack"));
    addToMenu(stackMenu, {"miSave", "miPath", "miSaveAs", "miUndoStk", "-", "miDrucken", "miPrintSetup", "-", "miReadOnly", "-", "Hotkeys1", "Hotkeystonote1", "-", "miTrayHide",
                          "miNorMax", "-", "miExit"});
    QMenu *goMenu = menuBar()->addMenu(tr("&Go"));
    goMenu->setObjectName(QStringLiteral("miGo"));
    addToMenu(goMenu, {"miOpen", "miHome", "-", "miBack", "miNext", "miVisits"});
    QMenu *extrasMenu = menuBar()->addMenu(tr("E&xtras"));
    extrasMenu->setObjectName(QStringLiteral("Extra1"));
    addToMenu(extrasMenu, {"miRechner", "-", "Backup1", "-", "miSaveSettings"});
    // The submenu is added between two addToMenu calls because addToMenu knows only commands and
    // separators. Its place, after "miSaveSettings" and before "Savepositions1", comes from this
    // order alone.
    QMenu *loadSettingsMenu = extrasMenu->addMenu(tr("Load settings"));
    loadSettingsMenu->setObjectName(QStringLiteral("miLoadsettings"));
    addToMenu(loadSettingsMenu, {"Allsettings1", "Positionssizes1", "Colorsfonts1", "Environment1", "Viewsettings1",
                                 "Localsettings1"});
    addToMenu(extrasMenu, {"Savepositions1", "-", "miEinstellungen"});
    extrasMenu->addSeparator();
    QMenu *exportMenu = extrasMenu->addMenu(tr("&Export"));
    exportMenu->setObjectName(QStringLiteral("Export1"));
    addToMenu(exportMenu, {"extDatreiUnicode1", "extDateiANSI1", "extDateiDOS1"});
    QMenu *importMenu = extrasMenu->addMenu(tr("&Import"));
    importMenu->setObjectName(QStringLiteral("Import1"));
    addToMenu(importMenu, {"extDateiUnicode1", "extDateiDOS2", "-", "DatafileUnicodeANSI1", "DatafileASCII1"});
    addToMenu(extrasMenu, {"-", "miMonth", "miWeek", "WeekSunday"});
    addToMenu(extrasMenu, {"-", "miAutocorrection", "miSpellcheck", "miSpellOpt"});
    // Continues the Stack menu behind "miExit", so the exit entry is not the last one there.
    addToMenu(stackMenu, {"-", "miFilter", "miInvFilter", "miGruppe", "miFilterHis", "exFilter1", "inFilter1", "-",
                          "miFilterlink1", "miQuickLinks", "miQuickFilters", "miGlobalsearch1"});
    addToMenu(stackMenu, {"-", "misuch", "miNumberSearch", "miSwitchAutoReduction", "miClearSearch", "-", "miGlobSuch",
                          "miGlobalalarm", "miClearglobalsearch"});
    addToMenu(stackMenu, {"-", "miBookmark", "miFilterBmk", "miAlarm", "miAlarmTag", "Updatedate", "-", "Checktags1"});
    // the menus the user builds from list files; disabled until their list is read
    const std::pair<const char *, QString> userMenus[] = {
        {"QuickLinks", tr("Links")}, {"QuickFilters", tr("Filters")}, {"MacroMenu", tr("Macros")}, {"UserMenu", tr("User")}};
    for (const auto &[name, caption] : userMenus) {
        QMenu *menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        // Disabling the title's action greys the whole menu. ShortcutsFirst::menuBarClaims also
        // passes over disabled titles, so such a menu claims no access key.
        menu->menuAction()->setEnabled(false);
    }
    QMenu *editorsMenu = menuBar()->addMenu(tr("&Editors"));
    editorsMenu->setObjectName(QStringLiteral("Editors1"));
    addToMenu(editorsMenu, {"miEditPick", "miEditTempl", "-", "EditQuickLinks1", "EditQuickFilters1", "Macros1",
                            "Editusermenu1", "-", "Editbatch", "Editopenwith1", "Replacefileeditor1",
                            "Editautocorrection1", "Editanniversary1"});
    QMenu *viewMenu = menuBar()->addMenu(tr("&View"));
    viewMenu->setObjectName(QStringLiteral("View1"));
    // The controller fills the View menu itself. viewerCommands adds to the same menu near the end
    // of this method, so its entries follow these.
    viewCommands->buildViewMenu(viewMenu);
    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("miHelp"));
    addToMenu(helpMenu, {"miHilfe", "-", "miInfo"});
    // the menu bar's date entry (shown with the view option "Date")
    QAction *date = commands.add({QStringLiteral("DatumA"), QString(), QKeySequence(), QString(), 0});
    date->setVisible(false);
    menuBar()->addAction(date);
    menuBar()->addAction(action(QStringLiteral("FilterA")));
    // Has to run before the addToMenu calls on PopupMenu1, which append to the menu built here.
    notesListCommands->buildPopupMenu();
    addToMenu(notesListCommands->PopupMenu1, {"-", "miTag", "miAlarmPopUp"});
    QMenu *notesMenu = menuBar()->addMenu(tr("&Notes"));
    notesMenu->setObjectName(QStringLiteral("miNotes"));
    addToMenu(notesMenu, {"miItemNeu", "miItemMut", "miItemDel", "-", "miTop1", "miUp1", "miDown1", "miBottom1", "-",
                          "miItemDup", "miJoin", "miSplit", "miRollUp", "miRollback", "-", "miItemCopy", "miItemMove"});
    addToMenu(stackMenu, {"-", "miStkSort", "miDuplicates", "miCompare", "miListe"});
    addToMenu(stackMenu, {"-", "miReplace", "miReplaceFile", "Replacefileeditor1"});
    // Inserted in front of Help, although Help is already in the bar; addAction would have put it
    // at the far end, behind Notes.
    menuBar()->insertAction(helpMenu->menuAction(), action(QStringLiteral("Templates1")));
    menuBar()->addAction(action(QStringLiteral("countA")));
    menuBar()->addAction(action(QStringLiteral("dcountA")));
    addToMenu(notesListCommands->PopupMenu1, {"-", "miItemNeu", "miItemDel", "miItemDup", "miItemCopy", "miItemMove"});
    // link maintenance and the batch list
    addToMenu(stackMenu, {"-", "miCheckFileLinks", "miChecklinkedfiles", "-", "Copyfiles", "StartBatch"});
    addToMenu(extrasMenu, {"-", "Readfolder1"});
    addToMenu(notesMenu, {"-", "miUpdatefile"});
    menuBar()->addAction(action(QStringLiteral("batchA")));
    textCommands->buildPopupMenu();
    // Called after the last addToMenu for Extras, so whatever it appends comes below
    // "Readfolder1".
    viewCommands->extendExtrasMenu(extrasMenu);
    // viewers and synchronization
    // "Current viewer" (Backspace) has no menu entry: a hidden action in Qt
    // would lose its key as well
    addToMenu(notesListCommands->PopupMenu1, {"-", "miRoViewer", "Staggerviewers", "CloseVievers"});
    addToMenu(stackMenu, {"-", "miSync", "SyncOFF", "miSearchLinks", "miViewer"});
    viewerCommands->extendViewMenu(viewMenu);
    menuBar()->addAction(action(QStringLiteral("ViewerA")));
}

// Puts a button for a command into the bar. The button takes text, icon and enabled state from the
// command's action and follows later changes. The returned action is not that command but the
// button's place in the bar: hiding it removes the button and leaves the command usable in menus
// and by key.
QAction *TForm1::toolButton(QToolBar *bar, const QString &buttonName, const QString &commandName)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(buttonName);
    button->setDefaultAction(action(commandName));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar->addWidget(button);
}

// Builds the bar from left to right in the order of the calls. Icons are set on the actions and
// not on the buttons, so a menu entry for the same command can show the same icon.
void TForm1::buildToolBars()
{
    ToolBar1 = addToolBar(tr("Main"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    const QStyle *style = QApplication::style();
    // The action is used without a null test here and below, so these commands must be registered
    // before the bar is built.
    action(QStringLiteral("miSave"))->setIcon(style->standardIcon(QStyle::SP_DialogApplyButton));
    action(QStringLiteral("miPath"))->setIcon(style->standardIcon(QStyle::SP_DialogOpenButton));
    action(QStringLiteral("miSaveAs"))->setIcon(style->standardIcon(QStyle::SP_DriveFDIcon));
    action(QStringLiteral("miUndoStk"))->setIcon(style->standardIcon(QStyle::SP_BrowserReload));
    action(QStringLiteral("miExit"))->setIcon(style->standardIcon(QStyle::SP_DialogCloseButton));
    action(QStringLiteral("miTrayHide"))->setIcon(style->standardIcon(QStyle::SP_TitleBarMinButton));
    toolButton(ToolBar1, QStringLiteral("ToolButton15"), QStringLiteral("miSave"));
    toolButton(ToolBar1, QStringLiteral("ToolButton13"), QStringLiteral("miPath"));
    toolButton(ToolBar1, QStringLiteral("ToolButton19"), QStringLiteral("miSaveAs"));
    toolButton(ToolBar1, QStringLiteral("ToolButton23"), QStringLiteral("miUndoStk"));
    ToolBar1->addSeparator();
    action(QStringLiteral("miHome"))->setIcon(style->standardIcon(QStyle::SP_DirHomeIcon));
    action(QStringLiteral("miBack"))->setIcon(style->standardIcon(QStyle::SP_ArrowBack));
    action(QStringLiteral("miNext"))->setIcon(style->standardIcon(QStyle::SP_ArrowForward));
    action(QStringLiteral("miVisits"))->setIcon(style->standardIcon(QStyle::SP_FileDialogContentsView));
    toolButton(ToolBar1, QStringLiteral("ToolButton17"), QStringLiteral("miHome"));
    toolButton(ToolBar1, QStringLiteral("ToolButton24"), QStringLiteral("miBack"));
    toolButton(ToolBar1, QStringLiteral("ToolButton27"), QStringLiteral("miNext"));
    toolButton(ToolBar1, QStringLiteral("ToolButton78"), QStringLiteral("miVisits"));
    ToolBar1->addSeparator();
    toolButton(ToolBar1, QStringLiteral("ToolButton4"), QStringLiteral("miFilter"));
    toolButton(ToolBar1, QStringLiteral("ToolButton73"), QStringLiteral("miInvFilter"));
    toolButton(ToolBar1, QStringLiteral("ToolButton6"), QStringLiteral("miGruppe"));
    toolButton(ToolBar1, QStringLiteral("ToolButton84"), QStringLiteral("miFilterHis"));
    toolButton(ToolBar1, QStringLiteral("ToolButton43"), QStringLiteral("miBookmark"));
    toolButton(ToolBar1, QStringLiteral("ToolButton45"), QStringLiteral("miFilterBmk"));
    toolButton(ToolBar1, QStringLiteral("ToolButton30"), QStringLiteral("miAlarm"));
    toolButton(ToolBar1, QStringLiteral("ToolButton90"), QStringLiteral("miCompare"));
    toolButton(ToolBar1, QStringLiteral("ToolButton51"), QStringLiteral("miReplace"));
    action(QStringLiteral("miSpellcheck"))->setIcon(style->standardIcon(QStyle::SP_DialogYesButton));
    toolButton(ToolBar1, QStringLiteral("ToolButton11"), QStringLiteral("miSpellcheck"));
    ToolBar1->addSeparator();
    // These buttons are listed by their own names only; commands.info finds the command that
    // belongs to each. Its result is used unchecked, so a name added here must first be known to
    // the command list.
    for (const char *button : {"ToolButton53", "ToolButton55", "ToolButton58", "ToolButton60", "ToolButton94",
                               "ToolButton47", "ToolButton49", "ToolButton39", "ToolButton10"})
        toolButton(ToolBar1, QString::fromLatin1(button), commands.info(QString::fromLatin1(button))->name);
    ToolBar1->addSeparator();
    for (const char *button : {"ToolButton31", "ToolButton82", "ToolButton26", "ToolButton29", "ToolButton41",
                               "ToolButton65", "ToolButton92"})
        toolButton(ToolBar1, QString::fromLatin1(button), commands.info(QString::fromLatin1(button))->name);
    toolButton(ToolBar1, QStringLiteral("ToolButton80"), QStringLiteral("miSync"));
    toolButton(ToolBar1, QStringLiteral("ToolButton89"), QStringLiteral("miViewer"));
    // The separator and the button after it are kept in members, so that both can be reached
    // later; hiding the button alone would leave two separators side by side.
    ToolButton69Separator = ToolBar1->addSeparator();
    action(QStringLiteral("miEinstellungen"))
        ->setIcon(style->standardIcon(QStyle::SP_FileDialogDetailedView));
    ToolButton69 = toolButton(ToolBar1, QStringLiteral("ToolButton69"), QStringLiteral("miEinstellungen"));
    ToolButton7Separator = ToolBar1->addSeparator();
    ToolButton7 = toolButton(ToolBar1, QStringLiteral("ToolButton7"), QStringLiteral("miExit"));
    ToolButton86 = ToolBar1->addSeparator();
    ToolButton87 = toolButton(ToolBar1, QStringLiteral("ToolButton87"), QStringLiteral("miTrayHide"));
    // The separator and the tray button start hidden. This goes through the bar's actions because
    // QToolBar controls the visibility of its widgets that way; calling hide on the button itself
    // would not work. "miTrayHide" stays available in the Stack menu and the tray menu.
    ToolButton86->setVisible(false);
    ToolButton87->setVisible(false);
    // viewCommands sees the events of the bar before the bar does, and can hold them back.
    ToolBar1->installEventFilter(viewCommands.get());
    viewCommands->buildSidebarButtons();
}

void TForm1::makeShortcutsReachable()
{
    // A window command's key belongs to the window, not to its menu item or
    // tool button: a button in the tool bar's overflow or a menu not built yet
    // must not take the key away.
    AddSecondShortcuts(*this);
    // Commands with a widget context are left out: they belong to their own widgets, and the
    // window as another owner would widen where their keys work.
    for (const QString &name : commands.names()) {
        QAction *a = action(name);
        if (a && (a->shortcutContext() == Qt::WindowShortcut || a->shortcutContext() == Qt::ApplicationShortcut))
            addAction(a);
    }
    // Installs the application-wide key filter. It is a child of the window and is deleted with
    // it. The filter asks the command list afresh at each key, so it keeps no copy that could grow
    // stale.
    shortcutsFirst = new ShortcutsFirst(*this);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A window gets a show event each time it reappears, for instance on its return from the tray.
    // Only the first one starts the program's work.
    if (m_started)
        return;
    // Set before the call, since the start sequence can ask the user something and so process
    // events; another show event in that time must not start it a second time.
    m_started = true;
    shellCommands->startUp();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The real close. It is let through only when the exit sequence has run or the start gave up
    // on a locked stack; without this test the window would refuse every close, including the last
    // one.
    if (shellCommands->exitDone || shellCommands->endedAtStart) {
        event->accept();
        return;
    }
    // The close itself is refused: the program ends through the exit sequence,
    // with the normal window's bounds stored; during the start it waits, as a
    // termination signal does, until the folders are known and the stack is open.
    event->ignore();
    // Must come before the exit sequence, which would otherwise find the bounds of a maximized or
    // minimized window.
    if (isMaximized() || isMinimized())
        showNormal();
    // The result needs no handling: if the user keeps the program because the stack could not be
    // saved, the close has already been refused and the window stays open.
    shellCommands->endOnRequest();
}

} // namespace folivo
