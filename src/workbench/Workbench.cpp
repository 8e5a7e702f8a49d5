/*
 * Builds the fixed skeleton of the main window: nested splitters hold the search and stacks lists
 * on the left, the notes list and editor in the centre and the tags on the right, with a status
 * bar below and a tray icon. The widgets end up in public pointers, through which controllers
 * reach them; no signal is connected here, and the notes list alone gets its model, bound to the
 * shared stack. The help methods look up the manual from the current settings and hand its address
 * to the platform.
 */
#include "workbench/Workbench.h"
#include "workbench/HelpManual.h"

#include "editor/ui/TTnTRichEditURL.h"
#include "notes/NotesListModel.h"
#include "platform/Platform.h"
#include "workbench/StatusPanels.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QListView>
#include <QSplitter>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace folivo {

namespace {

QTreeWidget *makeListView(const QString &name, const QStringList &headers, QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    // The view measures one row and takes its height for the others, which keeps long lists quick
    // but rules out rows of different height.
    list->setUniformRowHeights(true);
    list->setColumnCount(int(headers.size()));
    list->setHeaderLabels(headers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QWidget *makePanel(const QString &name, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    auto *layout = new QVBoxLayout(panel);
    // The panel adds no border or gap of its own, so what it holds meets the splitter edges
    // directly.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return panel;
}

QComboBox *makeSearchField(const QString &name, QToolBar *bar)
{
    auto *field = new QComboBox(bar);
    field->setObjectName(name);
    field->setEditable(true);
    // Pressing Enter does not add the typed text to the drop-down list; code that wants a history
    // has to insert the entries itself.
    field->setInsertPolicy(QComboBox::NoInsert);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->addWidget(field);
    return field;
}

} // namespace

// Both service pointers must be set and outlive the window, as platform() and clock() dereference
// them without a check. The shared state members are already constructed when the body runs, so
// the regions can refer to them.
Workbench::Workbench(Services services, QWidget *parent) : QMainWindow(parent), m_services(std::move(services))
{
    buildRegions();
    // The icon is created hidden and appears in the tray once show() is called on it.
    CoolTrayIcon1 = new QSystemTrayIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView), this);
    CoolTrayIcon1->setObjectName(QStringLiteral("CoolTrayIcon1"));
}

Workbench::~Workbench() = default;

// Each container is made before its contents, since it is passed to them as parent and so owns
// them.
void Workbench::buildRegions()
{
    // left sidebar: global search list above the stacks panel
    Panel3 = makePanel(QStringLiteral("Panel3"), this);
    Splitter4 = new QSplitter(Qt::Vertical, Panel3);
    Splitter4->setObjectName(QStringLiteral("Splitter4"));
    Panel3->layout()->addWidget(Splitter4);
    TntListView4 = makeListView(QStringLiteral("TntListView4"), {tr("Global search"), tr("Hits")}, Splitter4);
    Panel4 = makePanel(QStringLiteral("Panel4"), Splitter4);
    ToolBar3 = new QToolBar(Panel4);
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));
    TnTComboBox1 = makeSearchField(QStringLiteral("TnTComboBox1"), ToolBar3);
    Panel4->layout()->addWidget(ToolBar3);
    TntListView2 = makeListView(QStringLiteral("TntListView2"), {tr("Stack"), tr("Comment"), tr("Notes")}, Panel4);
    Panel4->layout()->addWidget(TntListView2);
    // A splitter takes in a child as soon as it is created with the splitter as parent. Adding it
    // again moves it to the end, so these two calls fix the order from top to bottom whatever the
    // order of creation.
    Splitter4->addWidget(TntListView4);
    Splitter4->addWidget(Panel4);

    // centre: notes list above the editor panel
    Panel1 = makePanel(QStringLiteral("Panel1"), this);
    Splitter2 = new QSplitter(Qt::Vertical, Panel1);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Panel1->layout()->addWidget(Splitter2);
    VST1 = new QListView(Splitter2);
    VST1->setObjectName(QStringLiteral("VST1"));
    VST1->setUniformItemSizes(true);
    VST1->setLayoutMode(QListView::SinglePass);
    VST1->setSelectionMode(QAbstractItemView::SingleSelection);
    VST1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The model works on the window's own stack member, so both views of the notes, here and in
    // the controllers, share one state.
    notesModel = new NotesListModel(stack, this);
    VST1->setModel(notesModel);
    Panel2 = makePanel(QStringLiteral("Panel2"), Splitter2);
    ToolBar2 = new QToolBar(Panel2);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    TntComboBox2 = makeSearchField(QStringLiteral("TntComboBox2"), ToolBar2);
    Panel2->layout()->addWidget(ToolBar2);
    TnTRichEditURL2 = new TTnTRichEditURL(Panel2);
    TnTRichEditURL2->setObjectName(QStringLiteral("TnTRichEditURL2"));
    // One text line high plus 8 pixels: a font height of 16 gives a ruler of 24.
    TnTRichEditURL2->setFixedHeight(TnTRichEditURL2->fontMetrics().height() + 8);
    TnTRichEditURL2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hidden explicitly, so that showing the window does not bring it up; it needs its own
    // setVisible(true).
    TnTRichEditURL2->setVisible(false);
    Panel2->layout()->addWidget(TnTRichEditURL2);
    TnTRichEditURL1 = new TTnTRichEditURL(Panel2);
    TnTRichEditURL1->setObjectName(QStringLiteral("TnTRichEditURL1"));
    Panel2->layout()->addWidget(TnTRichEditURL1);
    Splitter2->addWidget(VST1);
    Splitter2->addWidget(Panel2);
    // Sizes go to the widgets by position, so both must be in the splitter first. They act as a
    // ratio once the real height is known.
    Splitter2->setSizes({380, 300});

    // right sidebar: the tags list
    TntListView3 = makeListView(QStringLiteral("TntListView3"), {tr("Tags"), tr("Comment")}, this);

    Splitter5 = new QSplitter(Qt::Horizontal, this);
    Splitter5->setObjectName(QStringLiteral("Splitter5"));
    Splitter5->addWidget(Panel1);
    Splitter5->addWidget(TntListView3);
    // Extra width goes to the centre when the window grows, while the tags list keeps its own.
    Splitter5->setStretchFactor(0, 1);
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->addWidget(Panel3);
    Splitter1->addWidget(Splitter5);
    // Index 1 is the inner splitter, so the left sidebar keeps its width as well.
    Splitter1->setStretchFactor(1, 1);
    // The 790 for the inner splitter is shared out below as 600 for the centre and 190 for the
    // tags, which makes both sidebars equally wide.
    Splitter1->setSizes({190, 790});
    Splitter5->setSizes({600, 190});
    setCentralWidget(Splitter1);

    TntStatusBar1 = new StatusPanels(this);
    setStatusBar(TntStatusBar1);
}

// Nothing is cached: the search runs on each call, so a changed language or program folder counts
// at once.
QString Workbench::helpFile() const
{
    return FindHelpFile(settings.ProgramFolder, InstalledHelpFolder(), settings.German);
}

void Workbench::showHelp(int topic)
{
    const QString file = helpFile();
    if (!file.isEmpty())
        platform().openWithDefaultHandler(HelpAddress(file, topic));
}

QKeySequence Workbench::helpKey() const
{
    // The action is missing until the menu commands are registered; a window that asks earlier
    // gets an empty key sequence.
    const QAction *help = action(QStringLiteral("miHilfe"));
    return help ? help->shortcut() : QKeySequence();
}

} // namespace folivo
