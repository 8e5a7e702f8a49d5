/*
 * Builds the three pages of the settings dialog and moves values between their controls and plain
 * text. The controls are registered under their setting key in one table; fill writes through it,
 * and the caller reads the result back through fields and the small getters after the dialog has
 * closed. The pattern samples take another path: a chosen font, a chosen colour or a reset is
 * announced by signal at once, and the receiver stores it. Some fields are checked or tidied when
 * the focus leaves them, which the shared event filter notices. The caller must run fill before
 * showing the dialog.
 */
#include "settings/ui/TForm4.h"

#include "app/Settings.h"
#include "dialogs/ui/ShowDialog.h"
#include "settings/ui/HotkeyEdit.h"
#include "store/StackFile.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

// Shared by all dialogs of the process. While they are empty, chooseFont and chooseColour use the
// dialogs of Qt.
TForm4::FontChooser g_fontChooser;
TForm4::ColourChooser g_colourChooser;

// The position in these lists is the value that is handed on, so the order must not change.
// "Global" is 2 here but 1 in the shorter list below, and a key has to stay with the list it was
// built with.
const QStringList kOffLocalGlobal{u"Off"_s, u"Local"_s, u"Global"_s};
const QStringList kLocalGlobal{u"Local"_s, u"Global"_s};
const QStringList kPlaceKeys{u"his"_s, u"vis"_s, u"cli"_s, u"fhi"_s, u"pik"_s, u"usm"_s, u"mam"_s, u"fim"_s, u"lim"_s};
// For these keys fill shows a shortened path and remembers the full one for browsing.
const QStringList kProgramKeys{u"epr"_s, u"bro"_s, u"eml"_s, u"med"_s, u"vie"_s};
const QStringList kOneCharacter{u"fld"_s, u"tag"_s, u"bmk"_s, u"bmt"_s, u"lnk"_s, u"spa"_s, u"sep"_s};

QLabel *caption(const QString &text, QWidget *buddy = nullptr)
{
    auto *label = new QLabel(text);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

// Gives "/data/" for "/data" and leaves "/" as it is. An empty text stays empty, so that no choice
// does not turn into the root folder.
QString withSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace

// Passing empty functions goes back to the dialogs of Qt. The choosers are looked up at the moment
// of choosing, so a dialog that is already open follows the change.
void TForm4::setChoosers(FontChooser font, ColourChooser colour)
{
    g_fontChooser = std::move(font);
    g_colourChooser = std::move(colour);
}

TForm4::TForm4(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"TForm4"_s);
    setWindowTitle(tr("Settings"));
    // a tool window with only a close box
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    // The pages must be in the tab widget before the loop over the buttons runs. By then their
    // Font, Color and browse buttons are descendants of the dialog, and findChildren reaches them
    // along with the three at the bottom.
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);
    m_pages->tabBar()->setStyleSheet(u"QTabBar::tab { width: 128px; }"_s);
    m_pages->addTab(buildLocalPage(), tr("&Local"));
    m_pages->addTab(buildEnvironmentPage(), tr("&Environment"));
    m_pages->addTab(buildGlobalPage(), tr("&Global"));

    auto *help = new QPushButton(tr("Help"), this);
    help->setObjectName(u"Button3"_s);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(u"Button1"_s);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(u"Button2"_s);
    // Enter is "OK" wherever the focus is, also on another button
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
    m_ok->setDefault(true);
    connect(help, &QPushButton::clicked, this, &TForm4::helpRequested);
    connect(m_ok, &QPushButton::clicked, this, &TForm4::accept);
    connect(cancel, &QPushButton::clicked, this, &TForm4::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    // The layout holds the window at its preferred size, so the user cannot resize it and it
    // follows the content.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setHelpKey(QKeySequence(Qt::Key_F1));
}

TForm4::~TForm4() = default;

// Keeps a single shortcut, found again by its object name. The constructor sets F1 and a later
// call replaces the key; a second shortcut instead would leave the old key working too.
void TForm4::setHelpKey(const QKeySequence &key)
{
    auto *shortcut = findChild<QShortcut *>(u"helpKey"_s);
    if (!shortcut) {
        shortcut = new QShortcut(this);
        shortcut->setObjectName(u"helpKey"_s);
        connect(shortcut, &QShortcut::activated, this, &TForm4::helpRequested);
    }
    shortcut->setKey(key);
}

// ---------------------------------------------------------------- controls

QLineEdit *TForm4::line(const QString &key, int maxLength, bool lowerCase)
{
    // The key serves as object name, which leftField reads, and as entry in m_controls, which
    // reading and writing use. It must be unique in the dialog, since a second control with the
    // same key would take over the entry. The control has no parent until a layout on a page
    // adopts it. A maxLength of 0 leaves the limit of QLineEdit in place.
    auto *edit = new QLineEdit;
    edit->setObjectName(key);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (lowerCase) {
        // typed in lower case, as the field's letters are read
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
            const QString lower = text.toLower();
            // textEdited reports typing and not setText, so the correction does not call itself,
            // and a text set by fill keeps its capitals. setText moves the cursor to the end;
            // putting it back lets the user go on typing in the middle of a word.
            if (lower != text) {
                const int at = edit->cursorPosition();
                edit->setText(lower);
                edit->setCursorPosition(at);
            }
        });
    }
    m_controls.insert(key, edit);
    return edit;
}

QCheckBox *TForm4::check(const QString &key, const QString &text)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(key);
    m_controls.insert(key, box);
    return box;
}

// The items have to come in the order of the stored numbers, because the index and not the text is
// read back.
QComboBox *TForm4::list(const QString &key, const QStringList &items)
{
    auto *box = new QComboBox;
    box->setObjectName(key);
    box->addItems(items);
    m_controls.insert(key, box);
    return box;
}

HotkeyEdit *TForm4::hotkey(const QString &key, bool everyKey)
{
    // A HotkeyEdit is a line edit, so the table treats it as one for reading and writing; its
    // read-only state stops typing but not setText.
    auto *edit = new HotkeyEdit(everyKey);
    edit->setObjectName(key);
    edit->setMinimumWidth(130);
    m_controls.insert(key, edit);
    return edit;
}

// Returns the whole row, not the edit. Callers that need the edit, for instance as the target of a
// label's shortcut, fetch it from m_controls by key.
QWidget *TForm4::programField(const QString &key, const QString &title)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLineEdit *edit = line(key);
    edit->setMinimumWidth(260);
    auto *browse = new QPushButton(u"..."_s);
    browse->setObjectName(key + u"Browse"_s);
    browse->setToolTip(title);
    browse->setFixedWidth(30);
    connect(browse, &QPushButton::clicked, this, [this, key, title] { browseProgram(key, title); });
    layout->addWidget(edit, 1);
    layout->addWidget(browse);
    return row;
}

QWidget *TForm4::folderRow(const QString &name)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLineEdit *edit = line(name);
    edit->setMinimumWidth(300);
    auto *browse = new QPushButton(u"..."_s);
    browse->setObjectName(name + u"Browse"_s);
    browse->setFixedWidth(30);
    // The lambda copies the name, because the reference passed in is gone by the time the button
    // is clicked.
    connect(browse, &QPushButton::clicked, this, [this, name] { browseFolder(name); });
    layout->addWidget(edit, 1);
    layout->addWidget(browse);
    return row;
}

QWidget *TForm4::patternRow(Pattern pattern)
{
    const PatternKeys &keys = KeysOfPattern(pattern);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel;
    // The names count from 1, so the pattern with the value 0 has the label "Pattern1" and the
    // buttons "Font1" and "Color1".
    label->setObjectName(u"Pattern"_s + QString::number(int(pattern) + 1));
    // Without this the label would not paint its own background, and the colour that setPattern
    // puts into the palette would stay unseen.
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(pattern == Pattern::ReadOnly ? 60 : 170, 26);
    label->setCursor(Qt::PointingHandCursor);
    // reached with Tab too: Space restores the defaults as a click does
    label->setFocusPolicy(Qt::TabFocus);
    label->setToolTip(tr("Click on the pattern for default settings !"));
    // A QLabel has no clicked signal, so the mouse press and the Space key are caught in
    // eventFilter.
    label->installEventFilter(this);
    // setPattern and eventFilter take the label from this array without a test for null, so a new
    // pattern needs a row on the page before fill runs.
    m_patterns.at(size_t(pattern)) = label;
    layout->addWidget(label, 1);
    // A pattern without a font section gets just the colour button, as there would be no place to
    // store its font.
    if (!keys.fontSection.isEmpty()) {
        auto *font = new QPushButton(tr("Font"));
        font->setObjectName(u"Font"_s + QString::number(int(pattern) + 1));
        font->setToolTip(keys.caption);
        connect(font, &QPushButton::clicked, this, [this, pattern] { chooseFont(pattern); });
        layout->addWidget(font);
    }
    auto *colour = new QPushButton(tr("Color"));
    colour->setObjectName(u"Color"_s + QString::number(int(pattern) + 1));
    colour->setToolTip(keys.caption);
    connect(colour, &QPushButton::clicked, this, [this, pattern] { chooseColour(pattern); });
    layout->addWidget(colour);
    return row;
}

// ---------------------------------------------------------------- pages

QWidget *TForm4::buildLocalPage()
{
    auto *page = new QWidget;
    page->setObjectName(u"TabSheet1"_s);
    auto *grid = new QGridLayout(page);

    // the patterns, left
    auto *patterns = new QVBoxLayout;
    // The rows made here and in the loop below cover the six patterns, which fills m_patterns.
    auto *top = new QHBoxLayout;
    top->addWidget(patternRow(Pattern::Editors), 1);
    top->addWidget(patternRow(Pattern::ReadOnly));
    patterns->addLayout(top);
    for (Pattern p : {Pattern::NotesList, Pattern::Sidebars, Pattern::Popups, Pattern::SearchFields})
        patterns->addWidget(patternRow(p));
    patterns->addWidget(new QLabel(tr("Click on the pattern for default settings !")));
    grid->addLayout(patterns, 0, 0);

    // hotkeys and delays, right
    auto *right = new QGridLayout;
    int r = 0;
    // Here and below, cells of the same line use r and the last one uses r++. A new cell at the
    // end of a line has to take over the increment.
    right->addWidget(new QLabel(tr("Hotkeys for Clip import with the first and second template:")), r++, 0, 1, 4);
    // Of the hotkey fields this one alone accepts a plain key: pressing Q gives "Q" here and
    // "Alt+Q" in the others.
    HotkeyEdit *hk1 = hotkey(u"hk1"_s, true);
    HotkeyEdit *hk2 = hotkey(u"hk2"_s, false);
    right->addWidget(caption(tr("1."), hk1), r, 0);
    right->addWidget(hk1, r, 1);
    right->addWidget(caption(tr("2."), hk2), r, 2);
    right->addWidget(hk2, r++, 3);
    QLineEdit *del = line(u"del"_s, 4);
    QLineEdit *svi = line(u"svi"_s, 4);
    QLineEdit *mip = line(u"mip"_s, 4);
    right->addWidget(caption(tr("Import cl./se. delay (ms):"), del), r, 0, 1, 3);
    right->addWidget(del, r++, 3);
    right->addWidget(caption(tr("Synchr.view. delay (ms):"), svi), r, 0, 1, 3);
    right->addWidget(svi, r++, 3);
    right->addWidget(caption(tr("Temp. list / editor   (pix.):"), mip), r, 0, 1, 3);
    right->addWidget(mip, r++, 3);
    right->addWidget(new QLabel(tr("Hotkeys for Search import:")), r++, 0, 1, 4);
    HotkeyEdit *hk5 = hotkey(u"hk5"_s, false);
    HotkeyEdit *hk7 = hotkey(u"hk7"_s, false);
    HotkeyEdit *hk4 = hotkey(u"hk4"_s, false);
    HotkeyEdit *hk6 = hotkey(u"hk6"_s, false);
    right->addWidget(caption(tr("Global:"), hk5), r, 0);
    right->addWidget(hk5, r, 1);
    right->addWidget(caption(tr("(AND)"), hk7), r, 2);
    right->addWidget(hk7, r++, 3);
    right->addWidget(caption(tr("Search:"), hk4), r, 0);
    right->addWidget(hk4, r, 1);
    right->addWidget(caption(tr("(AND)"), hk6), r, 2);
    right->addWidget(hk6, r++, 3);
    grid->addLayout(right, 0, 1);

    // the check boxes, in three columns
    auto *boxes = new QGridLayout;
    const std::pair<const char *, QString> checks[] = {
        {"min", tr("Auto reduction of search term (F4)")},
        {"mil", tr("Auto reduction of sync file links")},
        {"dio", tr("Classical spell check dialogs")},
        {"esc", tr("ESC to exit/minimize  (notes-list)")},
        {"ind", tr("Auto indent")},
        {"sap", tr("Save always positions + sizes")},
        {"tqf", tr("Temporary filters")},
        {"tql", tr("Temporary links")},
        {"stb", tr("Show button to minimize")},
        {"hkm", tr("Start minimized  (needs hotkey)")},
        {"auk", tr("Auto correction after editing")},
        {"asc", tr("Auto spell check after editing")},
        {"aup", tr("Update date after editing")},
        {"ros", tr("Read only / synchronize file link")},
    };
    int i = 0;
    // Fills the grid column by column with five boxes in each: number 7, counted from 0, lands in
    // row 2 of column 1. The 14 entries make columns of 5, 5 and 4, and the order of the table is
    // the order on screen.
    for (const auto &[key, text] : checks) {
        boxes->addWidget(check(QString::fromLatin1(key), text), i % 5, i / 5);
        ++i;
    }
    grid->addLayout(boxes, 1, 0, 1, 2);

    // viewers, sidebars, the show/hide hotkey and the drop-down counts
    auto *bottom = new QGridLayout;
    QComboBox *roh = list(u"roh"_s, {tr("Off"), tr("Horizontally"), tr("Vertically")});
    bottom->addWidget(caption(tr("Vievers (staggered):"), roh), 0, 0);
    bottom->addWidget(roh, 0, 1);
    auto *rows = new QGridLayout;
    const std::pair<const char *, QString> numbers[] = {
        {"rop", tr("Pixel")}, {"anz", tr("Number")}, {"row", tr("Width")}, {"rov", tr("Heigth")}};
    rows->addWidget(new QLabel(tr("Rows:")), 0, 0);
    // The field sits in row 0 with its caption below it, both in column c; the second call moves
    // on. Column 0 belongs to the "Rows:" label.
    int c = 1;
    for (const auto &[key, text] : numbers) {
        QLineEdit *edit = line(QString::fromLatin1(key), 4);
        edit->setMaximumWidth(50);
        rows->addWidget(edit, 0, c);
        rows->addWidget(caption(text, edit), 1, c++);
    }
    bottom->addLayout(rows, 0, 2, 2, 1);
    QComboBox *lsp = list(u"lsp"_s, {tr("Show"), tr("Auto"), tr("Hide")});
    QComboBox *rtp = list(u"rtp"_s, {tr("Show"), tr("Auto"), tr("Hide")});
    bottom->addWidget(caption(tr("Left sidebar (stacks)"), lsp), 1, 0);
    bottom->addWidget(lsp, 1, 1);
    bottom->addWidget(caption(tr("Right sidebar (tags)"), rtp), 2, 0);
    bottom->addWidget(rtp, 2, 1);
    HotkeyEdit *hk3 = hotkey(u"hk3"_s, false);
    auto *hk3Row = new QHBoxLayout;
    hk3Row->addWidget(caption(tr("Hotkey:"), hk3));
    hk3Row->addWidget(hk3);
    QLineEdit *dds = line(u"dds"_s, 2);
    QLineEdit *ddr = line(u"ddr"_s, 2);
    dds->setMaximumWidth(40);
    ddr->setMaximumWidth(40);
    hk3Row->addWidget(caption(tr("Dropdown:"), dds));
    hk3Row->addWidget(caption(tr("F3/F4"), dds));
    hk3Row->addWidget(dds);
    hk3Row->addWidget(caption(tr("F12"), ddr));
    hk3Row->addWidget(ddr);
    hk3Row->addStretch();
    bottom->addLayout(hk3Row, 2, 2);
    grid->addLayout(bottom, 2, 0, 1, 2);
    // textChanged also fires when the program sets the text, so the two boxes follow a stored
    // hotkey as well as one just pressed.
    connect(hk3, &QLineEdit::textChanged, this, &TForm4::updateStartBoxes);
    hk3->installEventFilter(this);
    return page;
}

QWidget *TForm4::buildEnvironmentPage()
{
    auto *page = new QWidget;
    page->setObjectName(u"TabSheet2"_s);
    auto *grid = new QGridLayout(page);
    int r = 0;
    // The optional buddy is for composite rows. The row widget itself takes no input, so the
    // shortcut of the label must lead to the edit inside it.
    const auto add = [&](const QString &text, QWidget *field, QWidget *buddy = nullptr) {
        grid->addWidget(caption(text, buddy ? buddy : field), r, 0);
        grid->addWidget(field, r++, 1);
    };
    QWidget *epr = programField(u"epr"_s, tr("File manager"));
    auto *fileManager = new QWidget;
    auto *fm = new QHBoxLayout(fileManager);
    fm->setContentsMargins(0, 0, 0, 0);
    fm->addWidget(epr, 1);
    QLineEdit *epa = line(u"epa"_s);
    epa->setMaximumWidth(120);
    fm->addWidget(epa);
    add(tr("File manager:"), fileManager, m_controls.value(u"epr"_s));
    add(tr("Browser: "), programField(u"bro"_s, tr("Browser (another then the default)")), m_controls.value(u"bro"_s));
    add(tr("e-Mail program:"), programField(u"eml"_s, tr("e-Mail (another then the default)")),
        m_controls.value(u"eml"_s));
    QWidget *med = programField(u"med"_s, tr("Media (instead of copying with Alt+Click)"));
    auto *medRow = new QWidget;
    auto *mr = new QHBoxLayout(medRow);
    mr->setContentsMargins(0, 0, 0, 0);
    mr->addWidget(med, 1);
    mr->addWidget(new QLabel(tr("(Alt+Click)")));
    add(tr("Link (file):"), medRow, m_controls.value(u"med"_s));
    add(tr("Sync. viewer:"), programField(u"vie"_s, tr("Viewer")), m_controls.value(u"vie"_s));
    auto *viewerRow = new QWidget;
    auto *vr = new QHBoxLayout(viewerRow);
    vr->setContentsMargins(0, 0, 0, 0);
    QLineEdit *vex = line(u"vex"_s);
    QLineEdit *vpa = line(u"vpa"_s);
    vr->addWidget(vex, 1);
    vr->addWidget(caption(tr("Par:"), vpa));
    vr->addWidget(vpa);
    add(tr("Extensions:"), viewerRow, vex);
    add(tr("Sync. with (case sensitive !):"), line(u"syn"_s));
    // Makes the keys "os1" to "os4", without a length limit and with typing forced to lower case.
    for (int n = 1; n <= 4; ++n)
        add(tr("Online search %1:").arg(n), line(u"os"_s + QString::number(n), 0, true));
    auto *browserRow = new QWidget;
    auto *br = new QHBoxLayout(browserRow);
    br->setContentsMargins(0, 0, 0, 0);
    QLineEdit *br1 = line(u"br1"_s);
    br->addWidget(br1);
    br->addWidget(line(u"br2"_s));
    add(tr("Clip import browser (title / part):"), browserRow, br1);
    add(tr("Number search - ignore characters around numbers:"), line(u"num"_s));

    // where the lists are kept
    auto *menus = new QHBoxLayout;
    menus->addWidget(new QLabel(tr("@ Menus:")));
    for (const auto &[key, text] : {std::pair{u"lim"_s, tr("L:")}, std::pair{u"fim"_s, tr("F:")},
                                    std::pair{u"mam"_s, tr("M:")}, std::pair{u"usm"_s, tr("U:")}}) {
        QComboBox *box = list(key, kLocalGlobal);
        menus->addWidget(caption(text, box));
        menus->addWidget(box);
    }
    menus->addStretch();
    grid->addLayout(menus, r++, 0, 1, 2);
    auto *histories = new QGridLayout;
    int h = 0;
    // A history has two keys, one for its place and one for its size, such as "vis" and "smx". Two
    // of them share a line and take three columns apiece: number 1 starts at row 0, column 3, and
    // number 2 at row 1, column 0.
    for (const auto &[key, size, text] :
         {std::tuple{u"vis"_s, u"smx"_s, tr("@ Last visits")}, std::tuple{u"his"_s, u"hmx"_s, tr("@ Search history")},
          std::tuple{u"fhi"_s, u"fmx"_s, tr("@ Filter history")}, std::tuple{u"cli"_s, u"cmx"_s, tr("@ Clipboard (int.)")}}) {
        QComboBox *box = list(key, kOffLocalGlobal);
        QLineEdit *number = line(size, 2);
        number->setMaximumWidth(40);
        histories->addWidget(caption(text, box), h / 2, (h % 2) * 3);
        histories->addWidget(box, h / 2, (h % 2) * 3 + 1);
        histories->addWidget(number, h / 2, (h % 2) * 3 + 2);
        ++h;
    }
    // Row 2 is free because the four histories above fill rows 0 and 1. The picker has a place but
    // no size field here.
    QComboBox *pik = list(u"pik"_s, kLocalGlobal);
    histories->addWidget(caption(tr("@ Picker"), pik), 2, 0);
    histories->addWidget(pik, 2, 1);
    grid->addLayout(histories, r++, 0, 1, 2);

    QLineEdit *home = line(u"HomeStack"_s);
    // Leaving the field rewrites the text as a clean stack name, so the user sees the name before
    // confirming it.
    home->installEventFilter(this);
    auto *homeRow = new QWidget;
    auto *hr = new QHBoxLayout(homeRow);
    hr->setContentsMargins(0, 0, 0, 0);
    hr->addWidget(home);
    hr->addWidget(new QLabel(tr("or empty for the last used stack !")));
    add(tr("Start with:"), homeRow, home);
    add(tr("Alarm at startup"),
        list(u"ala"_s, {tr("Off"), tr("Once a day"), tr("Always"), tr("Global 1 x day"), tr("Global always")}));
    return page;
}

QWidget *TForm4::buildGlobalPage()
{
    auto *page = new QWidget;
    page->setObjectName(u"TabSheet3"_s);
    auto *layout = new QVBoxLayout(page);
    auto *warning = new QLabel(tr("Warning:   Just be very careful to change these parameters - maybe all existing "
                                  "notes in all stacks, templates, links, filters etc. also needs to be changed:"));
    warning->setWordWrap(true);
    layout->addWidget(warning);

    auto *grid = new QGridLayout;
    int r = 0;
    int column = 0;
    // r and column are captured by reference. Setting r to 0 and column to 2 further down is
    // enough to make the same helper fill the right half from the top.
    const auto add = [&](const QString &text, QWidget *field) {
        grid->addWidget(caption(text, field), r, column);
        grid->addWidget(field, r, column + 1);
        ++r;
    };
    QLineEdit *dat = line(u"dat"_s, 0, true);
    dat->installEventFilter(this);
    add(tr("Format of date:"), dat);
    add(tr("Format of time:"), line(u"tim"_s, 0, true));
    QLineEdit *cnt = line(u"cnt"_s);
    cnt->installEventFilter(this);
    add(tr("Counter (global):"), cnt);
    add(tr("Link ID first priority:"), line(u"id1"_s));
    add(tr("Link ID second priority:"), line(u"id2"_s));
    add(tr("Alarm symbol:"), line(u"tik"_s));
    add(tr("Update date symbol:"), line(u"upd"_s));
    add(tr("Update file date:"), line(u"upf"_s));
    add(tr("Update file size:"), line(u"ups"_s));
    add(tr("Networking"), list(u"net"_s, {tr("Off"), tr("Only temp. stacks"), tr("All stacks")}));
    // "Off" comes first so that the index equals the count: index 3 is "3 x". The list below works
    // the same way, from index 1 with "+ 1 (A)" to index 26 with "+ 26 (Z)".
    QStringList daily{tr("Off")};
    for (int n = 1; n <= 30; ++n)
        daily << tr("%1 x").arg(n);
    QStringList longTerm{tr("Off")};
    for (int n = 1; n <= 26; ++n)
        longTerm << u"+ %1 (%2)"_s.arg(n).arg(QChar(u'A' + n - 1));
    auto *backup = new QWidget;
    auto *bl = new QHBoxLayout(backup);
    bl->setContentsMargins(0, 0, 0, 0);
    QComboBox *bk1 = list(u"bk1"_s, daily);
    bl->addWidget(bk1);
    bl->addWidget(list(u"bk2"_s, longTerm));
    grid->addWidget(caption(tr("Backup"), bk1), r, column);
    grid->addWidget(backup, r++, column + 1);

    r = 0;
    column = 2;
    add(tr("Words before hyperlink:"), line(u"hlw"_s, 2));
    const std::pair<const char *, QString> symbols[] = {
        {"fld", tr("Field symbol:")},   {"tag", tr("Tag symbol:")},       {"bmk", tr("Bookmark symbol:")},
        {"bmt", tr("Bookmark tag:")},   {"lnk", tr("Link delimiter:")},   {"spa", tr("Space in links:")},
        {"sep", tr("Separator (1st char.):")}};
    // One character at most, and typed letters become lower case.
    for (const auto &[key, text] : symbols) {
        QLineEdit *edit = line(QString::fromLatin1(key), 1, true);
        edit->setMaximumWidth(40);
        add(text, edit);
    }
    add(tr("Note delimiter:"), line(u"spl"_s));
    add(tr("File delimiter:"), line(u"dlm"_s));
    QLineEdit *mlk = line(u"mlk"_s, 2);
    mlk->installEventFilter(this);
    add(tr("min. ID length:"), mlk);
    add(tr("max. Title link length:"), line(u"tll"_s, 2));
    // kept in one byte: three digits
    add(tr("max. Headline length:"), line(u"hll"_s, 3));
    layout->addLayout(grid);

    auto *folders = new QGridLayout;
    int f = 0;
    // folderRow has to run before the caption is made, because it is what enters the edit under
    // this name in m_controls.
    for (const auto &[name, text, variable] :
         {std::tuple{u"Path"_s, tr("@ Path for data:"), u"%data%"_s},
          std::tuple{u"Files"_s, tr("Path for external files:"), u"%files%"_s},
          std::tuple{u"Temp"_s, tr("Path for temp data:"), u"%temp%"_s}}) {
        QWidget *row = folderRow(name);
        folders->addWidget(caption(text, m_controls.value(name)), f, 0);
        folders->addWidget(new QLabel(variable), f, 1);
        folders->addWidget(row, f++, 2);
    }
    layout->addLayout(folders);
    layout->addStretch();
    return page;
}

// ---------------------------------------------------------------- filling and reading

void TForm4::fill(const Settings &s, const Shown &shown)
{
    // The stored values go in first, and the steps after this loop overwrite some of them. In the
    // reverse order the state of the window would be lost under the stored one.
    for (const QString &section : {u"Local"_s, u"Files"_s, u"Global"_s}) {
        for (const QString &key : DialogKeys(section)) {
            QString value = s.text(section, key);
            // The user sees the shortened path, but browseProgram needs the full one to find the
            // folder to start in.
            if (kProgramKeys.contains(key)) {
                m_inEffect.insert(key, value);
                value = s.collapsePath(value);
            }
            setFieldText(key, value);
        }
    }
    // what the window shows now rather than the stored value
    setFieldText(u"min"_s, shown.autoReduction ? u"1"_s : u"0"_s);
    setFieldText(u"esc"_s, shown.escEnabled ? u"1"_s : u"0"_s);
    setFieldText(u"sap"_s, shown.saveAlways ? u"1"_s : u"0"_s);
    setFieldText(u"dds"_s, QString::number(shown.dropDownSearch));
    setFieldText(u"ddr"_s, QString::number(shown.dropDownReplace));
    for (const QString &key : kPlaceKeys)
        setFieldText(key, QString::number(s.filePlace(key)));
    // An empty field stands for the last used stack, the same meaning the caller gives it when it
    // reads startWith.
    setFieldText(u"HomeStack"_s, s.flag(u"Basic"_s, u"Last"_s) ? QString() : s.HomeStack);
    m_inEffect.insert(u"Path"_s, s.ConfiguredDataFolder);
    m_inEffect.insert(u"Files"_s, s.FilesFolder);
    m_inEffect.insert(u"Temp"_s, s.TempFolder);
    setFieldText(u"Path"_s, s.collapsePath(s.ConfiguredDataFolder));
    setFieldText(u"Files"_s, s.collapsePath(s.FilesFolder));
    setFieldText(u"Temp"_s, s.collapsePath(s.TempFolder));
    // Relies on both lists having an entry for each pattern, in the order of the Pattern values.
    for (int i = 0; i < kPatternCount; ++i)
        setPattern(Pattern(i), shown.fonts.at(i), shown.colours.at(i));
    // Needed although textChanged is connected: that signal stays silent when the text does not
    // change. With no hotkey stored, the field goes from empty to empty and the two boxes would
    // stay enabled.
    updateStartBoxes();
    m_pages->setCurrentIndex(0);
}

// The counterpart of setFieldText: one text form for three kinds of control. A key without a
// control gives an empty text.
QString TForm4::fieldText(const QString &key) const
{
    QWidget *control = m_controls.value(key);
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    // A disabled box counts as off even when its tick is still there. That is how "hkm" and "stb"
    // are saved as "0" once the hotkey they depend on has been cleared.
    if (auto *box = qobject_cast<QCheckBox *>(control))
        return box->isChecked() && box->isEnabled() ? u"1"_s : u"0"_s;
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return QString::number(combo->currentIndex());
    return {};
}

// Accepts any text. A box is ticked by "1" alone, and a list falls back to its first entry when
// the text is no number or out of range: "7" in a list of three selects index 0. An unknown key
// does nothing.
void TForm4::setFieldText(const QString &key, const QString &text)
{
    QWidget *control = m_controls.value(key);
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(text);
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        box->setChecked(text.trimmed() == u"1"_s);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        bool ok = false;
        const int index = text.trimmed().toInt(&ok);
        combo->setCurrentIndex(ok && index >= 0 && index < combo->count() ? index : 0);
    }
}

// Goes through the same sections and keys as fill, so what was put in comes back under the same
// key. The values are raw texts; checking and normalising them is left to the caller.
QHash<QString, QString> TForm4::fields() const
{
    QHash<QString, QString> out;
    for (const QString &section : {u"Local"_s, u"Files"_s, u"Global"_s}) {
        for (const QString &key : DialogKeys(section))
            out.insert(key, fieldText(key));
    }
    return out;
}

QString TForm4::startWith() const { return fieldText(u"HomeStack"_s); }
QString TForm4::folderField(const QString &name) const { return fieldText(name); }
// Gives the list index. A key without a control reads as an empty text and so as 0.
int TForm4::filePlace(const QString &key) const { return fieldText(key).toInt(); }

// ---------------------------------------------------------------- patterns

QFont TForm4::patternFont(Pattern pattern) const { return m_fonts.at(size_t(pattern)); }
QColor TForm4::patternColour(Pattern pattern) const { return m_colours.at(size_t(pattern)); }

// Updates the sample and the values behind it but emits nothing, so the owner can call it in
// answer to a signal without starting a loop. The font must be stored before the caption is
// written, because the caption shows its size.
void TForm4::setPattern(Pattern pattern, const QFont &font, const QColor &colour)
{
    m_fonts.at(size_t(pattern)) = font;
    m_colours.at(size_t(pattern)) = colour;
    QLabel *label = m_patterns.at(size_t(pattern));
    // The font of ReadOnly is remembered but not shown; its small label keeps the font of the
    // dialog.
    if (pattern != Pattern::ReadOnly)
        label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
    showPatternCaption(pattern);
}

// The size follows the caption after a space, so a font of 10 points ends the text with " 10".
// ReadOnly has no size to show.
void TForm4::showPatternCaption(Pattern pattern)
{
    const PatternKeys &keys = KeysOfPattern(pattern);
    QLabel *label = m_patterns.at(size_t(pattern));
    if (pattern == Pattern::ReadOnly)
        label->setText(keys.caption);
    else
        label->setText(keys.caption + u' ' + QString::number(m_fonts.at(size_t(pattern)).pointSize()));
}

void TForm4::chooseFont(Pattern pattern)
{
    // Works on a copy, so a cancelled choice leaves the stored font as it was. A chooser set from
    // outside changes the copy in place and returns false for cancel.
    QFont font = m_fonts.at(size_t(pattern));
    bool ok = false;
    if (g_fontChooser) {
        ok = g_fontChooser(font);
    } else {
        font = QFontDialog::getFont(&ok, font, this);
    }
    if (!ok)
        return;
    // The sample is brought up to date before the signal goes out, so a receiver that asks the
    // dialog for the font gets the new one.
    setPattern(pattern, font, m_colours.at(size_t(pattern)));
    emit fontChosen(pattern, font);
}

void TForm4::chooseColour(Pattern pattern)
{
    QColor colour = m_colours.at(size_t(pattern));
    if (g_colourChooser) {
        if (!g_colourChooser(colour))
            return;
    } else {
        // Qt reports a cancelled choice as an invalid colour, which must not reach the settings.
        colour = QColorDialog::getColor(colour, this);
        if (!colour.isValid())
            return;
    }
    setPattern(pattern, m_fonts.at(size_t(pattern)), colour);
    emit colourChosen(pattern, colour);
}

// ---------------------------------------------------------------- browsing

void TForm4::browseFolder(const QString &name)
{
    // Starts from the folder in effect when the dialog was filled, not from the text typed since.
    // A second click therefore begins at the same folder again.
    QString current = m_inEffect.value(name);
    QString shown = current;
    // Affects just the path in the prompt. The size test keeps a lone "/" from becoming an empty
    // text.
    if (shown.endsWith(u'/') && shown.size() > 1)
        shown.chop(1);
    const QString chosen = ChooseFolder(tr("Search folder"), current,
                                        tr("Which directory ?") + u"\r\n\r\n("_s + shown + u')');
    // cleanPath drops a final slash, so it is added afterwards. An empty result means the user
    // cancelled, and the field keeps its text.
    if (!chosen.isEmpty())
        setFieldText(name, withSlash(QDir::cleanPath(chosen)));
}

void TForm4::browseProgram(const QString &key, const QString &title)
{
    const QString program = m_inEffect.value(key);
    const QString folder = program.isEmpty() ? QString() : QFileInfo(program).absolutePath() + u'/';
    // Linux programs have no extension: every file is offered first
    const QString chosen = ChooseOpenFile(FileChoice{title, folder + u"*"_s, QString(),
                                                     tr("All files (*)|*|Programs (*.sh *.AppImage)|*.sh;*.AppImage")});
    if (!chosen.isEmpty())
        setFieldText(key, chosen);
}

// ---------------------------------------------------------------- leaving fields

void TForm4::updateStartBoxes()
{
    // Both boxes need a hotkey that brings the window back. Disabling leaves their ticks alone, so
    // they reappear when a hotkey is entered again.
    const bool hotkey = !fieldText(u"hk3"_s).isEmpty();
    for (const QString &key : {u"hkm"_s, u"stb"_s}) {
        if (QWidget *box = m_controls.value(key))
            box->setEnabled(hotkey);
    }
}

// Picks the check by object name, which is the setting key for these fields. The date is just
// warned about and keeps its text, while the numbers and the stack name are rewritten at once.
// Other watched objects, such as the pattern labels, match no name and pass without effect.
void TForm4::leftField(QObject *field)
{
    const QString key = field->objectName();
    if (key == u"dat"_s) {
        if (!DateFormatLooksRight(fieldText(key)))
            ShowDialog(kWarning, tr("Date format is incorrect !"));
    } else if (key == u"cnt"_s) {
        setFieldText(key, QString::number(FieldNumber(fieldText(key), 0)));
    } else if (key == u"mlk"_s) {
        setFieldText(key, QString::number(FieldNumber(fieldText(key), 4)));
    } else if (key == u"HomeStack"_s) {
        setFieldText(key, CleanStackName(fieldText(key)));
    } else if (key == u"hk3"_s) {
        updateStartBoxes();
    }
}

bool TForm4::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested first, since the casts are valid for a key event alone. Space with a
    // modifier does not count.
    const bool spacePressed = event->type() == QEvent::KeyPress
                              && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space
                              && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier;
    // The watched edits also send presses through here. They match none of the labels, so the
    // event goes on to them as usual; for a label it ends here. Any mouse button resets the
    // pattern.
    if (event->type() == QEvent::MouseButtonPress || spacePressed) {
        for (int i = 0; i < kPatternCount; ++i) {
            if (watched == m_patterns.at(size_t(i))) {
                emit patternReset(Pattern(i));
                return true;
            }
        }
    }
    // Closing the dialog takes the focus away as well. Without the flag a wrong date would bring
    // up its warning even after Cancel.
    if (event->type() == QEvent::FocusOut && !m_closing) {
        // only a move to another control of the dialog leaves a field; the
        // message box of a field or another window does not
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            leftField(watched);
    }
    return QDialog::eventFilter(watched, event);
}

void TForm4::accept()
{
    // Set before the base class hides the window, because the focus leaves the field during that
    // call.
    m_closing = true;
    m_cancelled = false;
    QDialog::accept();
}

// Qt leads Esc and the close box here too, so both count as cancelled. The caller reads that after
// exec; m_closing is not cleared again, which makes a dialog object good for one run.
void TForm4::reject()
{
    m_closing = true;
    m_cancelled = true;
    QDialog::reject();
}

} // namespace folivo
