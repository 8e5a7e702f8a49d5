/*
 * Runs the global hotkeys and the commands around the shortcut list. A global hotkey makes the
 * foreground program copy its selection, reads the clipboard after a wait, and either searches for
 * the text or stores it as a new note at the top of the stack. The waits run nested event loops,
 * so m_running keeps a second hotkey from starting in between. The shortcut part turns the menus
 * into a list of rows; a row's position in that list is its key in "HotKeys.ini", so the dialog,
 * the file and ApplyShortcuts must all use the order HotkeyRows gives.
 */
#include "hotkeys/ui/HotkeysCommands.h"

#include "dialogs/DateFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "editor/ui/TemplateCommands.h"
#include "hotkeys/HotkeyCodes.h"
#include "hotkeys/ui/TForm10.h"
#include "notes/ui/GlobalSearchCommands.h"
#include "notes/ui/SearchCommands.h"
#include "platform/KeyboardDevice.h"
#include "platform/Platform.h"
#include "proofing/ui/AutoCorrectionCommands.h"
#include "store/ui/VisitsCommands.h"
#include "workbench/NotesListPort.h"
#include "workbench/Appearance.h"
#include "workbench/EditorPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

const QString kLocal = u"Local"_s;

// The menus of the menu bar that list the user's own entries, not commands.
const QStringList kUserMenus{u"QuickLinks"_s, u"QuickFilters"_s, u"MacroMenu"_s, u"UserMenu"_s, u"Templates1"_s};

} // namespace

HotkeysCommands::HotkeysCommands(Workbench &workbench, VisitsCommands &visits, TemplateCommands &templates,
                                 SearchCommands &search, GlobalSearchCommands &globalSearch,
                                 AutoCorrectionCommands &autoCorrection)
    : f(workbench), m_visits(visits), m_templates(templates), m_search(search), m_globalSearch(globalSearch),
      m_autoCorrection(autoCorrection)
{
    readClipboard = [] { return QGuiApplication::clipboard()->text(); };
    // The platform keeps a callback that points to this object; the destructor has to take it
    // back.
    f.platform().hotkeyPressed = [this](int id) { hotkeyPressed(id); };
    connect(&f, &Workbench::settingsApplied, this, &HotkeysCommands::RegisterHotkeys);
    connect(&f, &Workbench::programEndRequested, this, &HotkeysCommands::UnregisterHotkeys);
    // the settings dialog takes the keys of its hotkey fields itself while it is open
    connect(&f, &Workbench::globalHotkeysSuspended, this, &HotkeysCommands::UnregisterHotkeys);
    connect(&f, &Workbench::globalHotkeysResumed, this, [this] {
        // Applying the settings may already have registered the hotkeys while they were suspended;
        // then there is nothing left to do.
        if (!m_registered)
            RegisterHotkeys();
    });
}

// The callback goes first, so no key press can reach the object while it is being destroyed.
HotkeysCommands::~HotkeysCommands()
{
    f.platform().hotkeyPressed = nullptr;
    UnregisterHotkeys();
}

void HotkeysCommands::registerCommands()
{
    CommandTable &t = f.commands;
    t.add({u"Hotkeys1"_s, tr("Hotkeys"), QKeySequence(), tr("Shortcuts of the commands"), 0},
          [this] { Hotkeys1Click(); });
    t.add({u"Hotkeystonote1"_s, tr("Hotkeys to a &note"), QKeySequence(), tr("The shortcuts of all commands as a new note"), 0},
          [this] { Hotkeystonote1Click(); });
}

QString HotkeysCommands::hotkeysFile() const { return f.settings.ProgramFolder + kHotKeysIni; }

// ---------------------------------------------------------------- registration

void HotkeysCommands::RegisterHotkeys()
{
    // Releases the old hotkeys first, so a combination changed or emptied in the settings does not
    // stay grabbed.
    UnregisterHotkeys();
    Platform &p = f.platform();
    if (!p.hotkeysAvailable()) {
        // Registration runs again with each change of the settings, but this message is logged
        // once only.
        if (!m_offLogged)
            log(kHotkeysOff);
        m_offLogged = true;
        return;
    }
    QStringList refused;
    for (int n = 1; n <= kGlobalHotkeyCount; ++n) {
        const QString text = f.settings.text(kLocal, u"hk"_s + QString::number(n)).trimmed();
        if (text.isEmpty())
            continue;
        const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
        // An unreadable text gives an empty sequence, which has no element 0. Of a sequence of
        // several combinations only the first is used.
        const std::optional<GlobalHotkey> hotkey =
            sequence.isEmpty() ? std::nullopt : GlobalHotkeyOf(sequence[0]);
        // The number n is the id that hotkeyPressed() gets back. A refused hotkey does not stop
        // the others, and one success is enough to set m_registered, so that UnregisterHotkeys()
        // releases them later.
        if (!hotkey || !p.grabHotkey(n, hotkey->virtualKey, hotkey->modifiers))
            refused.append(text);
        else
            m_registered = true;
    }
    // another program holds them: no message box, only the log
    if (!refused.isEmpty())
        log(tr("Global hotkeys not available (held by another program or unknown): %1").arg(refused.join(u", "_s)));
}

void HotkeysCommands::log(const QString &line)
{
    statusLog.append(line);
    f.statusBar()->showMessage(line, 10000);
    std::fprintf(stderr, "folivo: %s\n", qPrintable(line));
}

// Can be called at any time and repeatedly: without a grabbed hotkey it does nothing.
void HotkeysCommands::UnregisterHotkeys()
{
    if (m_registered)
        f.platform().releaseHotkeys();
    m_registered = false;
}

void HotkeysCommands::hotkeyPressed(int id)
{
    // A modal window of this program (the settings or the Hotkeys dialog)
    // takes the combination as a key: its shortcut fields must receive it.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        const QString text = f.settings.text(kLocal, u"hk"_s + QString::number(id));
        const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
        // The dialog itself receives the key if none of its widgets has the focus.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
        if (!sequence.isEmpty()) {
            const QKeyCombination c = sequence[0];
            QKeyEvent press(QEvent::KeyPress, int(c.key()), c.keyboardModifiers());
            // sendEvent delivers at once and does not take ownership, so the events can live on
            // the stack.
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, int(c.key()), c.keyboardModifiers());
            QApplication::sendEvent(target, &release);
        }
        return;
    }
    if (id == kShowHideHotkey) {
        f.trigger(f.isVisible() ? u"miTrayHide"_s : u"miTrayShow"_s);
        return;
    }
    // Ids outside 1 to 7 are ignored; 3 has been dealt with above.
    if (id >= 1 && id <= kGlobalHotkeyCount)
        GlobalHotkeyAction(id);
}

// ---------------------------------------------------------------- the action

void HotkeysCommands::pause()
{
    // The wait in milliseconds comes from the settings. Zero or less means a single round of
    // pending events. Either way the user's own clicks and keys are held back until the wait is
    // over, so they cannot change the program halfway through a hotkey.
    const int ms = f.settings.number(kLocal, u"del"_s);
    if (ms <= 0) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Looks the letter up in the current keyboard layout, so the key that produces it is pressed
// wherever it lies. Both ways out come before the first key event; after that each press has its
// release, the letter before Ctrl, so no key stays down.
void HotkeysCommands::sendCtrlKey(char16_t letter)
{
    KeyboardDevice *keyboard = f.platform().keyboard();
    if (!keyboard)
        return;
    const std::optional<LayoutKey> key = keyboard->keyForCharacter(char32_t(letter));
    if (!key)
        return;
    keyboard->sendVirtualKey(vk::Control, true, false);
    keyboard->sendLayoutKey(key->code, true);
    keyboard->sendLayoutKey(key->code, false);
    keyboard->sendVirtualKey(vk::Control, false, false);
}

bool HotkeysCommands::foregroundIsOwn(quint64 window) const
{
    if (window == 0)
        return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        // internalWinId() only reports an existing native window, whereas winId() would create one
        // for each widget asked.
        if (w->internalWinId() && quint64(w->internalWinId()) == window)
            return true;
    }
    return false;
}

// The focus goes to the notes list, and then both Qt and the platform are asked to activate the
// window.
void HotkeysCommands::bringMainToFront()
{
    f.VST1->setFocus();
    f.raise();
    f.activateWindow();
    f.platform().activateWindow(quint64(f.winId()));
}

// Does nothing if a window of this program is in front, since the keys sent below would go to it.
// The foreground window is remembered before anything else because the later steps bring the main
// window forward.
void HotkeysCommands::GlobalHotkeyAction(int n)
{
    if (m_running)
        return; // a hotkey pressed again while the first still waits
    const quint64 window = f.platform().foregroundWindow();
    if (foregroundIsOwn(window))
        return;
    m_running = true;
    pause();
    sendCtrlKey(u'c');
    // The other program fills the clipboard in its own time; reading at once could still give the
    // old content.
    pause();
    const QString text = readClipboard ? readClipboard() : QString();
    if (!text.isEmpty()) {
        // 4 to 7 search; 1 and 2 make a note.
        if (n >= 4)
            searchHotkey(n, text, window);
        else
            noteHotkey(n, text, window);
        if (!f.isVisible())
            f.trigger(u"miTrayShow"_s);
    }
    // Each path after m_running was set must come through here, or no hotkey would work again.
    m_running = false;
}

// Hotkeys 4 and 6 search the notes, 5 and 7 use the global search. The first term starts a new
// search and each further one narrows its result; 6 and 7 narrow with the first term too if there
// is already a result to narrow. For the terms a, b, c hotkey 4 calls ToolButton2Click for a and
// ToolButton67Click for b and c, while 6 on an active search filter calls ToolButton67Click for
// all three.
void HotkeysCommands::searchHotkey(int n, QString text, quint64 window)
{
    m_search.notFound = false;
    text = m_autoCorrection.correctHotkeyText(text);
    // "Search import exactly" of the View menu
    QAction *exactly = f.action(u"miSearchImport"_s);
    // If the action does not exist, the text is split as if the option were off.
    if (!(exactly && exactly->isChecked()))
        text = m_search.SplitIntoTerms(text);
    const QStringList terms = HotkeySearchTerms(text, m_search.linkDelimiter());
    bool anyNotFound = false;
    // Stays set for the whole loop and is cleared after it, so the loop must not be left by a
    // return.
    m_search.hotkey = true;
    for (qsizetype i = 0; i < terms.size(); ++i) {
        const bool first = i == 0;
        // Cleared for each term and collected in anyNotFound, so a later hit does not hide an
        // earlier miss.
        m_search.notFound = false;
        if (n == 4 || n == 6) {
            // Worked out again for each term, but it decides only for the first; the others narrow
            // anyway.
            const bool narrow = n == 6 && IsSearchFilter(f.filter.FilterText, f.filter.FilterCount, f.filter.filterOn);
            f.TntComboBox2->setEditText(terms.at(i));
            if (first && !narrow)
                m_search.ToolButton2Click();
            else
                m_search.ToolButton67Click();
        } else {
            const bool narrow = n == 7 && m_globalSearch.canNarrow() && !m_globalSearch.alarmShown;
            f.TnTComboBox1->setEditText(terms.at(i));
            if (first && !narrow)
                m_globalSearch.ToolButton8Click();
            else
                m_globalSearch.ToolButton18Click();
        }
        anyNotFound = anyNotFound || m_search.notFound;
    }
    m_search.hotkey = false;
    bringMainToFront();
    // the results wait in the main window; the user goes on in the other program
    if (!anyNotFound && !terms.isEmpty() && window != 0)
        f.platform().activateWindow(window);
}

void HotkeysCommands::noteHotkey(int n, QString text, quint64 window)
{
    const Settings &s = f.settings;
    QString address;
    // The keys go to the window in front, so the address must be fetched before bringMainToFront()
    // below.
    if (IsBrowserTitle(f.platform().windowTitle(window), s.text(u"Files"_s, u"br1"_s), s.text(u"Files"_s, u"br2"_s))) {
        // the address field, then its text
        sendCtrlKey(u'l');
        // The browser needs time to move the focus to its address field; a copy sent too early
        // would take the selection again.
        pause();
        sendCtrlKey(u'c');
        pause();
        address = readClipboard ? readClipboard() : QString();
        if (address == text)
            address.clear(); // the browser gave no address: the selection is still there
    }
    const QString expanded = m_templates.ExpandPlaceholders(m_templates.internalTemplate(n));
    const int titleLimit = s.number(u"Global"_s, u"hll"_s);
    insertNoteAtTop(HotkeyNoteLine(expanded, text, address, titleLimit));
    bringMainToFront();
}

// The order matters. The editor's content is stored while EditedNote is still the right index;
// after the insertion all notes lie one lower, so the index of the edited note goes up, say from 4
// to 5, and the remembered visits are moved along. A negative index means that no note is being
// edited and stays as it is. The list is filled again only when all of this agrees.
void HotkeysCommands::insertNoteAtTop(const QString &note)
{
    f.noteEditor().storeEditor();
    StackState &stack = f.stack;
    stack.insertNote(0, note, f.filter.filterOn);
    if (f.editor.EditedNote >= 0)
        ++f.editor.EditedNote;
    m_visits.ShiftVisitsForInsertAtTop(stack.StackName);
    f.notesList().FillNotesList(0);
    f.openStack().SetStackModified(true);
    f.VST1->setFocus();
}

// ---------------------------------------------------------------- the rows

void HotkeysCommands::appendMenuRows(QList<HotkeyRow> &rows, const QMenu *menu, const QString &indent) const
{
    if (!menu)
        return;
    const QList<QAction *> actions = menu->actions();
    for (QAction *a : actions) {
        if (a->isSeparator())
            continue;
        if (a->menu()) {
            // Entries of a submenu are listed in its place with the same indent and without a
            // heading of their own.
            appendMenuRows(rows, a->menu(), indent);
            continue;
        }
        const CommandInfo *info = f.commands.info(a->objectName());
        // Leaves out actions that are not in the command table and commands with a negative help
        // context. Such a command gets no row number either.
        if (!info || info->helpContext < 0)
            continue;
        HotkeyRow row;
        row.caption = indent + QString(info->caption).remove(u'&');
        row.command = info->name;
        // The shortcut is what the action has at this moment, the default what the command table
        // says; a command is changed when the two differ.
        row.shortcut = CommandTable::ShortcutText(a->shortcut());
        row.defaultShortcut = CommandTable::ShortcutText(CommandTable::ShortcutOfHint(f.commands.defaultHint(info->name)));
        rows.append(row);
    }
}

// The position in this list is the key under which a shortcut is stored. Headings and empty rows
// count too: row 0 is "Main menu", and the first command can be row 2 at the earliest. Moving,
// adding or removing a row therefore assigns the stored shortcuts after it to other commands.
QList<HotkeyRow> HotkeysCommands::HotkeyRows() const
{
    QList<HotkeyRow> rows;
    const auto heading = [&rows](const QString &caption) {
        HotkeyRow row;
        row.caption = caption;
        row.heading = true;
        rows.append(row);
    };
    heading(tr("Main menu"));
    const QList<QAction *> groups = f.menuBar()->actions();
    for (QAction *group : groups) {
        QMenu *menu = group->menu();
        // Leaving these menus out also keeps the user's own entries from shifting the row numbers.
        if (!menu || kUserMenus.contains(menu->objectName()))
            continue;
        heading(u"     "_s + QString(group->text()).remove(u'&'));
        appendMenuRows(rows, menu, u"         "_s);
    }
    const auto popup = [](const QWidget *owner, const char *name) -> const QMenu * {
        return owner ? owner->findChild<QMenu *>(QString::fromLatin1(name)) : nullptr;
    };
    const std::pair<QString, const QMenu *> popups[] = {
        {tr("Editor (Popup)"), popup(f.TnTRichEditURL1, "PopupMenu0")},
        {tr("Notes list (Popup)"), popup(f.VST1, "PopupMenu1")},
        {tr("Global search list (Popup)"), m_globalSearch.PopupMenu6},
        {tr("Stacks list (Popup)"), f.findChild<QMenu *>(u"PopupMenu2"_s, Qt::FindDirectChildrenOnly)},
        {tr("Tags list (Popup)"), popup(f.TntListView3, "PopupMenu3")},
        {tr("Search (Popup)"), m_search.searchPopup()},
        {tr("Global search (Popup)"), m_globalSearch.PopupMenu5},
    };
    for (const auto &[caption, menu] : popups) {
        // Both rows are added even if the menu was not found, so a missing menu leaves only its
        // heading.
        heading(QString());
        heading(caption);
        appendMenuRows(rows, menu, u"         "_s);
    }
    return rows;
}

// One text per row of HotkeyRows(), with an empty one for each heading, so the same index fits
// both lists.
QStringList HotkeysCommands::ShortcutDefaults() const
{
    QStringList defaults;
    for (const HotkeyRow &row : HotkeyRows())
        defaults.append(row.defaultShortcut);
    return defaults;
}

// Sets every listed command, not only the stored ones, so a command whose row has gone from the
// file returns to its default. Rows are read by position: if a command stands in rows 12 and 80
// and both are stored, row 12 decides; if only row 80 is stored, that one does.
void HotkeysCommands::ApplyShortcuts()
{
    const QMap<int, int> stored = ReadHotKeysIni(hotkeysFile());
    const QList<HotkeyRow> rows = HotkeyRows();
    // a command in several rows takes the first stored value among them
    QHash<QString, QKeySequence> chosen;
    for (int i = 0; i < rows.size(); ++i) {
        const HotkeyRow &row = rows.at(i);
        if (row.heading || chosen.contains(row.command) || !stored.contains(i))
            continue;
        const std::optional<QKeyCombination> c = CombinationOfCode(stored.value(i));
        // A stored 0 ends up as an empty sequence, which takes the shortcut away. That differs
        // from a row that is not stored, which means the default.
        chosen.insert(row.command, c ? QKeySequence(*c) : QKeySequence());
    }
    for (const HotkeyRow &row : rows) {
        if (row.heading)
            continue;
        QAction *a = f.action(row.command);
        if (!a)
            continue;
        const QKeySequence shortcut = chosen.contains(row.command)
                                          ? chosen.value(row.command)
                                          : QKeySequence::fromString(row.defaultShortcut, QKeySequence::PortableText);
        // an unchanged command keeps its second key, if the desktop gave it one
        if (a->shortcut() != shortcut)
            a->setShortcut(shortcut);
    }
}

// ---------------------------------------------------------------- the dialog

void HotkeysCommands::Hotkeys1Click()
{
    if (f.TnTRichEditURL1 && f.TnTRichEditURL1->hasFocus())
        f.VST1->setFocus();
    const QList<HotkeyRow> rows = HotkeyRows();
    TForm10 dialog(rows, &f);
    dialog.onHelp = [this] { f.showHelp(0); };
    // the list looks like the picker's, with the main window's grid lines
    const Settings &s = f.settings;
    const QString font = u"Fnt4"_s;
    Appearance::setFontAndColor(dialog.ListView1,
                                Appearance::fontFromSetting(s.text(font, u"Name"_s), s.number(font, u"Size"_s),
                                                            s.number(font, u"Style"_s)),
                                s.text(font, u"Color"_s));
    Appearance::setBackground(dialog.ListView1, s.text(u"Color"_s, u"Col5"_s));
    if (s.flag(u"View"_s, u"grd"_s))
        dialog.ListView1->setStyleSheet(u"QTreeWidget::item { border-bottom: 1px solid #c0c0c0; }"_s);
    // "Help" answers the key of the main menu's "Help"
    auto *helpKey = new QShortcut(f.helpKey(), &dialog);
    connect(helpKey, &QShortcut::activated, dialog.Button6, &QPushButton::click);
    // Points to a local object, so it is valid only while exec() runs and is cleared right after.
    m_dialog = &dialog;
    const bool ok = dialog.exec() == QDialog::Accepted;
    m_dialog = nullptr;
    if (!ok)
        return;
    const QList<HotkeyRow> edited = dialog.rows();
    // Only differences from the default are kept. If row 12 has the default Ctrl+N and the user
    // empties it, 12 = 0 is stored; if it is set back to Ctrl+N, it is left out of the file.
    QMap<int, int> changed;
    for (int i = 0; i < edited.size(); ++i) {
        const HotkeyRow &row = edited.at(i);
        if (row.heading || row.shortcut == row.defaultShortcut)
            continue;
        const QKeySequence sequence = QKeySequence::fromString(row.shortcut, QKeySequence::PortableText);
        changed.insert(i, sequence.isEmpty() ? 0 : ShortcutCode(sequence[0]));
    }
    QString error;
    if (!WriteHotKeysIni(hotkeysFile(), changed, &error))
        ShowDialog(kError, error);
    // Reads the file again instead of taking the dialog's rows, so after a failed write the
    // shortcuts follow what is really stored.
    ApplyShortcuts();
}

void HotkeysCommands::Hotkeystonote1Click()
{
    if (f.TnTRichEditURL1 && f.TnTRichEditURL1->hasFocus())
        f.VST1->setFocus();
    // The clock is read once, so date and time in the note belong to the same moment.
    const QDateTime now = f.clock().now();
    const Settings &s = f.settings;
    insertNoteAtTop(HotkeysNoteLine(HotkeyRows(), FormatDateText(s.text(u"Global"_s, u"dat"_s), now.date()),
                                    FormatDateTimeText(s.text(u"Global"_s, u"tim"_s), now)));
}

} // namespace folivo
