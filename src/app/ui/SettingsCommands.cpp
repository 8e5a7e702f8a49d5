/*
 * Loads the settings at start, takes over parts of them from a .set file on request, and saves
 * everything when the program ends. LoadSettings and SaveSettings are the main entry points and
 * work on f.settings, whose local and global files are held in memory. The start resolves the
 * folders first because later steps build their paths from them, then applies the local sections,
 * then reads the global file and the lists. SaveSettings in mode 1 only exports a file; otherwise
 * it stores the stack, the settings and the lists and then requests the program end. A settings
 * file that could not be read at start is not written back.
 */
#include "app/ui/SettingsCommands.h"
#include "app/ProgramLanguage.h"

#include "hotkeys/ui/HotkeysCommands.h"

#include "app/FirstRun.h"
#include "app/ProgramPaths.h"
#include "app/ui/ShellCommands.h"
#include "app/ui/TForm1.h"
#include "app/ui/ViewCommands.h"
#include "proofing/ui/AutoCorrectionCommands.h"
#include "editor/ui/PickerCommands.h"
#include "editor/ui/TemplateCommands.h"
#include "links/ui/BatchCommands.h"
#include "notes/ui/FilterCommands.h"
#include "notes/ui/QuickMenuCommands.h"
#include "notes/ui/SearchCommands.h"
#include "notes/ui/TagsCommands.h"
#include "store/ui/StacksListCommands.h"
#include "store/ui/VisitsCommands.h"
#include "workbench/Appearance.h"
#include "workbench/EditorPort.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "dialogs/NumberFormat.h"
#include "dialogs/TextRoutines.h"
#include "dialogs/ui/ShowDialog.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "lists/ListFile.h"
#include "lists/ProgramFolder.h"
#include "platform/Platform.h"
#include "store/Backup.h"
#include "store/SaveFiles.h"
#include "store/StackFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

const QString kNotSaved =
    u"Stack  '%s'  could not be saved !\r\n\r\nExit anyway ? All changes since the last save will be lost ..."_s;
const QString kGlobalWrong =
    u"Some global settings are missing or wrong ...\r\n\r\nThey were returned to the default settings !"_s;
const QString kOverwrite = u"File  '%s'  already exists !\r\n\r\nOverwrite ?"_s;
const QString kSettingsFilter = u"Settings (*.set)|*.set"_s;

const QString kBasic = u"Basic"_s;
const QString kWindow = u"Window"_s;
const QString kView = u"View"_s;
const QString kFiles = u"Files"_s;
const QString kLocal = u"Local"_s;
const QString kColor = u"Color"_s;
const QString kGlobal = u"Global"_s;

const QStringList kFontSections{u"Fnt1"_s, u"Fnt2"_s, u"Fnt3"_s, u"Fnt4"_s, u"Fnt5"_s};
// The program paths of the "Files" section: expanded when read, collapsed when written.
const QStringList kProgramPathKeys{u"bro"_s, u"eml"_s, u"med"_s, u"epr"_s, u"vie"_s};

// "Local" keys read only at start and written only at the end.
QStringList startOnlyKeys()
{
    // LoadSettings and settingsFileContent both pass this list as the keys to leave out, so a .set
    // file neither carries these values nor changes them. A new key of this kind has to be added
    // here only.
    QStringList keys{u"smx"_s, u"hmx"_s, u"cmx"_s, u"fmx"_s, u"ala"_s};
    keys << Settings::filePlaceKeys();
    return keys;
}

// Handed to the daily backup so that windows can repaint during long copying. User input is held
// back, so no command can start in the middle of it.
void pumpMessages() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

bool isAnswerYes(const QString &answer) { return answer == u"1"_s; }

} // namespace

SettingsCommands::SettingsCommands(TForm1 &form) : f(form) {}

// Has to run before LoadSettings: "Savepositions1" is fetched there and used without a null test.
// The load commands differ only in the part they pass to loadSettingsClick.
void SettingsCommands::registerCommands()
{
    CommandTable &t = f.commands;
    t.add({u"miSaveSettings"_s, tr("Save settings"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), QString(), 0},
          [this] { miSaveSettingsClick(); });
    t.add({u"Allsettings1"_s, tr("All settings"), QKeySequence(), QString(), 0},
          [this] { loadSettingsClick(AllSettings); });
    t.add({u"Positionssizes1"_s, tr("Positions + sizes"), QKeySequence(), QString(), 0},
          [this] { loadSettingsClick(PositionsSizes); });
    t.add({u"Colorsfonts1"_s, tr("Colors + fonts"), QKeySequence(), QString(), 0},
          [this] { loadSettingsClick(ColorsFonts); });
    t.add({u"Environment1"_s, tr("Environment"), QKeySequence(), QString(), 0},
          [this] { loadSettingsClick(Environment); });
    t.add({u"Viewsettings1"_s, tr("View settings"), QKeySequence(), QString(), 0},
          [this] { loadSettingsClick(ViewSettings); });
    t.add({u"Localsettings1"_s, tr("Local settings"), QKeySequence(), QString(), 0},
          [this] { loadSettingsClick(LocalSettings); });
    // The check mark itself is the state: toggled by each click.
    t.addCheckable({u"Savepositions1"_s, tr("&Save positions + sizes"), QKeySequence(), QString(), 0});
}

// A name without a registered action is passed over, so callers need not test for it.
void SettingsCommands::enableCommand(const QString &name, bool enabled)
{
    if (QAction *a = f.action(name))
        a->setEnabled(enabled);
}

// ---------------------------------------------------------------- start

void SettingsCommands::askForShortcut()
{
    if (isAnswerYes(ShowDialog(kConfirmation, tr("Creating a shortcut on the desktop ?"))))
        f.platform().createDesktopShortcut(u"Folivo"_s, QCoreApplication::applicationFilePath());
    // the first window layout is written at the end
    f.action(u"Savepositions1"_s)->setChecked(true);
}

// Needs ProgramFolder to be set. The results are used as prefixes for file names from here on, so
// this comes before the lists are read and before leftover save files are removed.
void SettingsCommands::resolveFolders()
{
    Settings &s = f.settings;
    // A relative path counts from the program folder, never from the working
    // folder the program happened to be started in.
    const auto expand = [&](const QString &value) {
        // absoluteFilePath returns an absolute path unchanged and puts the program folder before a
        // relative one. The closing slash matters because file names are appended directly, as in
        // DataFolder + "Stacks.fvl".
        return WithTrailingSlash(QDir(s.ProgramFolder).absoluteFilePath(s.expandPath(value)));
    };
    const auto folder = [&](const QString &key, const QString &fallback) {
        const QString value = s.text(kBasic, key);
        const QString expanded = expand(value);
        // The default is accepted even if its folder does not exist yet, since the data folder is
        // created below. Another value must exist: a path to a drive that is not connected gives
        // the fallback for this run.
        if (SamePathSetting(value, fallback) || QFileInfo(expanded).isDir())
            return expanded;
        return expand(fallback);
    };
    const QString path = s.text(kBasic, u"Path"_s);
    if (!SamePathSetting(path, u"../Data/"_s) && !QFileInfo(expand(path)).isDir())
        QDir().mkpath(s.ProgramFolder + u"Data/Backup/"_s);
    s.DataFolder = folder(u"Path"_s, u"../Data/"_s);
    // Equal to DataFolder at this point, also when the fallback was taken. SaveSettings writes
    // "Path" only when the two differ, so a folder that is missing for one run does not lose its
    // entry.
    s.ConfiguredDataFolder = s.DataFolder;
    s.FilesFolder = folder(u"Files"_s, u"../Files/"_s);
    s.TempFolder = folder(u"Temp"_s, u"../Data/Backup/"_s);
    // The name becomes part of a file name, DataFolder + name + ".fvs", and therefore goes through
    // CleanStackName.
    s.HomeStack = CleanStackName(s.text(kBasic, u"Stack"_s));
    if (!QDir().mkpath(s.DataFolder))
        ShowDialog(kError, tr("The data folder  '%1'  could not be created !").arg(s.DataFolder));
}

// Reads values that must already be in s.local, either from the start or copied from a .set file.
// storeWindow is its counterpart and has to write the same keys.
void SettingsCommands::applyWindow()
{
    const Settings &s = f.settings;
    // primaryScreen is null when no screen is attached; the fixed rectangle then serves the
    // centring below.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                          : QRect(0, 0, 1280, 1024);
    const auto value = [&](const QString &key, int fallback) {
        // Reads the local file directly because the fallback depends on the screen and cannot be a
        // fixed default.
        return s.local.readInteger(kWindow, key, fallback);
    };
    const int width = s.number(kWindow, u"width"_s);
    const int height = s.number(kWindow, u"height"_s);
    f.resize(width, height);
    // Without stored values a window of 980 x 680 is centred: on a 1920 x 1080 screen left is
    // (1920 - 980) / 2 = 470 and top is (1080 - 680) / 2 = 200.
    f.move(value(u"left"_s, (screen.width() - 980) / 2), value(u"top"_s, (screen.height() - 680) / 2));

    f.viewCommands->loadSizes();

    f.TntListView2->setColumnWidth(StacksListCommands::NameColumn, s.number(kWindow, u"cl1"_s));
    f.TntListView2->setColumnWidth(StacksListCommands::CountColumn, s.number(kWindow, u"cl4"_s));
    f.TntListView3->setColumnWidth(0, s.number(kWindow, u"cl2"_s));
    f.TntListView4->setColumnWidth(0, s.number(kWindow, u"cl3"_s));
    // the first viewer never sits on 0
    for (const QString &key : {u"rot"_s, u"rol"_s}) {
        if (s.number(kWindow, key) == 0)
            f.settings.setNumber(kWindow, key, 1);
    }
}

// Writes into the file object it is given and leaves the settings in use alone, so the end and the
// export can both call it on their own copies.
void SettingsCommands::storeWindow(IniFile &ini) const
{
    // A maximized or minimized window reports its present size in geometry(). normalGeometry() is
    // the size it returns to, and that is the one worth keeping.
    const QRect normal = f.isMaximized() || f.isMinimized() ? f.normalGeometry() : f.geometry();
    // For a window in its normal state pos() includes the frame, as move() in applyWindow expects.
    // Taking the corner of geometry() here would shift the window by the frame's width at each
    // start.
    const QPoint position = f.isMaximized() || f.isMinimized() ? normal.topLeft() : f.pos();
    ini.writeInteger(kWindow, u"left"_s, position.x());
    ini.writeInteger(kWindow, u"top"_s, position.y());
    ini.writeInteger(kWindow, u"width"_s, normal.width());
    ini.writeInteger(kWindow, u"height"_s, normal.height());
    f.viewCommands->storeSizes(ini);
    ini.writeInteger(kWindow, u"cl1"_s, f.TntListView2->columnWidth(StacksListCommands::NameColumn));
    ini.writeInteger(kWindow, u"cl4"_s, f.TntListView2->columnWidth(StacksListCommands::CountColumn));
    ini.writeInteger(kWindow, u"cl2"_s, f.TntListView3->columnWidth(0));
    ini.writeInteger(kWindow, u"cl3"_s, f.TntListView4->columnWidth(0));
}

// Several widgets share one section: both editors use "Fnt1" and "Col1", the three tree lists
// "Fnt3" and "Col3", the two combo boxes "Fnt5" and "Col6". "Fnt4" and "Col5" are not applied here
// because ShowListWindow reads them each time it opens a window.
void SettingsCommands::applyFontsAndColors()
{
    const Settings &s = f.settings;
    const auto font = [&](const QString &section) {
        return Appearance::fontFromSetting(s.text(section, u"Name"_s), s.number(section, u"Size"_s),
                                           s.number(section, u"Style"_s));
    };
    const auto apply = [&](QWidget *widget, const QString &section, const QString &colorKey) {
        Appearance::setFontAndColor(widget, font(section), s.text(section, u"Color"_s));
        Appearance::setBackground(widget, s.text(kColor, colorKey));
    };
    apply(f.TnTRichEditURL1, u"Fnt1"_s, u"Col1"_s);
    apply(f.TnTRichEditURL2, u"Fnt1"_s, u"Col1"_s);
    apply(f.VST1, u"Fnt2"_s, u"Col2"_s);
    for (QTreeWidget *list : {f.TntListView2, f.TntListView3, f.TntListView4}) {
        apply(list, u"Fnt3"_s, u"Col3"_s);
        list->header()->setFont(font(u"Fnt3"_s));
    }
    apply(f.TnTComboBox1, u"Fnt5"_s, u"Col6"_s);
    apply(f.TntComboBox2, u"Fnt5"_s, u"Col6"_s);
}

// Turns the program paths into their expanded form in memory, then enables the commands that
// depend on them. collapseFilesSection reverses the expansion on the copy that is saved.
void SettingsCommands::applyFiles()
{
    Settings &s = f.settings;
    for (const QString &key : kProgramPathKeys) {
        const QString value = s.text(kFiles, key);
        if (value.isEmpty())
            continue;
        const QString program = s.expandPath(value);
        // The path of a program that does not exist is emptied in memory, so the tests below
        // disable its command.
        s.setText(kFiles, key, QFileInfo::exists(program) ? program : QString());
    }
    enableCommand(u"mibrowser"_s, !s.text(kFiles, u"bro"_s).isEmpty());
    enableCommand(u"miCopyDirectly"_s, !s.text(kFiles, u"med"_s).isEmpty());
    enableCommand(u"miViewer"_s, !s.text(kFiles, u"vie"_s).isEmpty());
    // An entry made only of blanks counts as not set.
    const bool followed = !s.text(kFiles, u"syn"_s).trimmed().isEmpty();
    for (const QString &name : {u"miSync"_s, u"SyncOFF"_s, u"miSearchLinks"_s})
        enableCommand(name, followed);
}

// Uses the action "Savepositions1" without a null test, so the commands must be registered by now.
void SettingsCommands::applyLocal()
{
    Settings &s = f.settings;
    QAction *save = f.action(u"Savepositions1"_s);
    const bool sap = s.flag(kLocal, u"sap"_s);
    save->setEnabled(sap);
    // With "sap" off the check mark can no longer be set, and SaveSettings stores the positions at
    // every end. With it on they are stored only while the command is checked.
    if (!sap)
        save->setChecked(false);
    enableCommand(u"miESC"_s, s.flag(kLocal, u"esc"_s));
    enableCommand(u"miRoViewer"_s, s.number(kLocal, u"roh"_s) != 0);
    if (QAction *sunday = f.action(u"WeekSunday"_s))
        sunday->setChecked(s.flag(kLocal, u"wek"_s));
}

// Applies what is already in memory and reads no file. Start and AllSettings run every block, the
// other parts one each, so a new block has to name both of these besides its own part.
void SettingsCommands::applySections(int part)
{
    if (part == Start || part == AllSettings || part == PositionsSizes)
        applyWindow();
    if (part == Start || part == AllSettings || part == ColorsFonts)
        applyFontsAndColors();
    if (part == Start || part == AllSettings || part == ViewSettings)
        f.viewCommands->loadViewOptions();
    if (part == Start || part == AllSettings || part == Environment)
        applyFiles();
    if (part == Start || part == AllSettings || part == LocalSettings)
        applyLocal();
}

void SettingsCommands::detectLanguage()
{
    f.settings.German = LanguageFilePresent(f.settings.ProgramFolder);
}

// Runs after resolveFolders, since the backup gets both folders. The values it takes from the
// global file are also needed by later steps, such as the default templates.
void SettingsCommands::loadGlobal()
{
    Settings &s = f.settings;
    QString error;
    if (!s.global.load(s.globalFile(), &error)) {
        // Blocks the save further down and the one in writeGlobalFile, so an unreadable file stays
        // on disk as it was while the program goes on.
        s.globalUnreadable = true;
        ShowDialog(kError, error);
    }
    const QDate today = f.clock().today();
    const QString todayKey = DateToKey(today);

    DailyBackupState state;
    state.lastDay = s.text(kGlobal, u"bad"_s);
    state.sinceLongTerm = s.number(kGlobal, u"bak"_s);
    state.daily = s.number(kGlobal, u"bk1"_s);
    state.longTerm = s.number(kGlobal, u"bk2"_s);
    const DailyBackupOutcome backup = RunDailyBackup(s.DataFolder, s.ProgramFolder, today, state, pumpMessages);
    // The new day and count are kept for the next start, which passes them to RunDailyBackup
    // again.
    s.global.writeString(kGlobal, u"Bad"_s, backup.lastDay);
    s.global.writeInteger(kGlobal, u"Bak"_s, backup.sinceLongTerm);

    // the daily counter belongs to one day
    if (s.text(kGlobal, u"ctd"_s) < todayKey) {
        // The test compares texts, so it relies on DateToKey giving keys that sort by date. An
        // empty entry counts as earlier and starts the counter; a stored day later than today, as
        // after setting the clock back, leaves it alone.
        s.global.writeInteger(kGlobal, u"dct"_s, 0);
        s.global.writeString(kGlobal, u"Ctd"_s, todayKey);
    }
    // written at once; an error here is as silent as the backup's
    if (!s.globalUnreadable)
        s.global.save(s.globalFile());

    // Comes after the save above, so values put back to their defaults here are in memory only
    // until the file is saved again.
    if (s.checkGlobalValues())
        ShowDialog(kWarning, kGlobalWrong);
}

// Each failed write is reported, yet the entries are added all the same, so the list has its first
// rows in any case.
void SettingsCommands::writeFirstRunStacks()
{
    Settings &s = f.settings;
    QString error;
    if (!WriteStackFile(s.DataFolder + s.HomeStack + u".fvs"_s, {WelcomeNote(f.clock().today())}, &error))
        ShowDialog(kError, error);
    if (!WriteStackFile(s.DataFolder + u"Books.fvs"_s, {}, &error))
        ShowDialog(kError, error);
    s.setText(kGlobal, u"bmt"_s, u"&"_s);
    // The counts match the files just written: one welcome note here, none in "Books". The
    // headline between them has no stack file and so no count.
    f.stacksListCommands->addStackEntry(s.HomeStack, u"Stack"_s, u"1"_s);
    f.stacksListCommands->addStackEntry(u"--------"_s, u"Headline"_s, QString());
    f.stacksListCommands->addStackEntry(u"Books"_s, u"Comment"_s, u"0"_s);
}

// Uses the saved list if there is one, sets up the first stacks if the folder holds none, and
// otherwise rebuilds the list from the files. All three ways end in the loop that adds files
// without an entry.
void SettingsCommands::fillStacksList()
{
    const Settings &s = f.settings;
    const QDir data(s.DataFolder);
    const QStringList stacks = data.entryList({u"*.fvs"_s}, QDir::Files, QDir::NoSort);
    // the name is the file's name without ".fvs" ("My notes", "a.b"): the list
    // opens DataFolder + name + ".fvs"
    const auto nameOf = [](const QString &file) { return file.left(file.size() - 4); };
    if (QFileInfo::exists(s.DataFolder + u"Stacks.fvl"_s)) {
        loadStacksListStep();
    } else if (stacks.isEmpty()) {
        writeFirstRunStacks();
    } else {
        // rebuilt from the stack files, in the order the folder lists them
        for (const QString &file : stacks) {
            QStringList notes;
            ReadStackFile(data.filePath(file), notes);
            f.stacksListCommands->addStackEntry(nameOf(file), QString(), FormatCount(qint64(notes.size())));
        }
    }
    // a stack file copied into the data folder is listed at the end
    for (const QString &file : data.entryList({u"*.fvs"_s}, QDir::Files, QDir::NoSort)) {
        // A result below 0 means not listed. The folder is read again for this loop because the
        // first run may just have written stack files; these already have entries and are not
        // added twice.
        if (f.stacksListCommands->FindStackEntry(nameOf(file)) < 0)
            f.stacksListCommands->addStackEntry(nameOf(file), QString(), QString());
    }
}

// An existing file is left alone even if it is empty, so lists the user changed or cleared
// survive. Only a deleted file brings the default lines back.
void SettingsCommands::createListWhenMissing(const QString &path, const QStringList &lines)
{
    if (QFileInfo::exists(path))
        return;
    QString error;
    if (!WriteUnicodeList(path, lines, &error))
        ShowDialog(kError, error);
}

// Has two separate paths. Any part but Start copies sections from the given file into the settings
// and applies them; Start ignores the file name and runs the whole start sequence, whose order
// matters.
void SettingsCommands::LoadSettings(int part, const QString &file)
{
    Settings &s = f.settings;
    if (part != Start) {
        if (!QFileInfo::exists(file))
            return;
        IniFile from;
        QString error;
        // Read into an object of its own first, so a file that cannot be read leaves the settings
        // in use unchanged.
        if (!from.load(file, &error)) {
            ShowDialog(kError, error);
            return;
        }
        if (part == AllSettings || part == PositionsSizes)
            s.local.copySectionFrom(from, kWindow);
        if (part == AllSettings || part == ColorsFonts) {
            for (const QString &section : kFontSections)
                s.local.copySectionFrom(from, section);
            s.local.copySectionFrom(from, kColor);
        }
        if (part == AllSettings || part == ViewSettings)
            s.local.copySectionFrom(from, kView);
        if (part == AllSettings || part == Environment)
            s.local.copySectionFrom(from, kFiles);
        if (part == AllSettings || part == LocalSettings) {
            // Done while the old "Local" values are still in place; the next line replaces them.
            f.viewCommands->collapseAutoSidebars();
            s.local.copySectionFrom(from, kLocal, startOnlyKeys());
        }
        applySections(part);
        if (part == AllSettings || part == LocalSettings || part == PositionsSizes)
            f.viewCommands->ApplyPanelModes();
        if (part == AllSettings || part == PositionsSizes) {
            QAction *save = f.action(u"Savepositions1"_s);
            // The mark makes SaveSettings write the loaded positions at the end instead of keeping
            // those of the local file. A disabled command means "sap" is off, and then they are
            // stored anyway.
            if (save->isEnabled())
                save->setChecked(true);
        }
        f.VST1->setFocus();
        // A file dialog can move the working folder, so it is set back to the program folder.
        QDir::setCurrent(s.ProgramFolder);
        return;
    }

    // the program folder and the local settings file; the first run
    s.ProgramFolder = ResolveProgramFolder();
    s.DriveRoot = ProgramDriveRoot(s.ProgramFolder);
    QString error;
    // A missing local settings file is the sign of a first run; ProgramFolder has to be known by
    // then.
    firstRun = !QFileInfo::exists(s.localFile());
    if (firstRun) {
        // nothing is on disk yet: an end asked for while the question is open
        // leaves nothing behind
        if (!f.shellCommands->endRequestedWhileStarting())
            askForShortcut();
        // Asked again because the dialog runs its own event loop, in which an end can be
        // requested. The data folder is not chosen at this point, which SaveSettings takes as
        // nothing to save.
        if (f.shellCommands->endRequestedWhileStarting()) {
            endedAtFirstRunQuestion = true;
            return;
        }
    }
    if (!QDir().mkpath(s.ProgramFolder))
        ShowDialog(kError, tr("The program folder  '%1'  could not be created !").arg(s.ProgramFolder));
    if (!firstRun && !s.local.load(s.localFile(), &error)) {
        // Lets the start go on without the stored values and keeps SaveSettings from replacing the
        // file.
        s.localUnreadable = true;
        ShowDialog(kError, error);
    }
    // folders beside the settings
    QDir().mkpath(s.ProgramFolder + u"Files"_s);
    QDir().mkpath(s.ProgramFolder + u"Spell"_s);
    // "Basic": the folders and the home stack
    resolveFolders();
    // temporary files of saves that a crash or a kill cut short
    RemoveLeftoverSaveFiles(s.ProgramFolder);
    // Both folders are cleared of leftovers before the first save of this run, which is the one in
    // loadGlobal.
    RemoveLeftoverSaveFiles(s.DataFolder);
    // the local sections, each applied at once
    s.raiseListSizes();
    s.takeFilePlaces();
    applySections(Start);
    // tab ruler and the empty entries of the histories
    prepareHistoriesStep();
    // language
    detectLanguage();
    // "Global.cfg" with the daily backup
    loadGlobal();
    // stacks list, with the first run of the data folder
    fillStacksList();
    // tags list
    loadTagsListStep();
    // picker
    f.pickerCommands->loadPickerList();
    // histories
    loadHistoriesStep();
    // templates
    createListWhenMissing(s.DataFolder + u"Templates.fvl"_s, DefaultTemplateLines(s.text(kGlobal, u"dat"_s)));
    // Follows the creation of the file, so the first start already builds the menu from the
    // default templates.
    buildTemplatesMenuStep();
    // auto correction
    createListWhenMissing(s.DataFolder + u"AutoCorr.fvl"_s, DefaultAutoCorrLines());
    loadAutoCorrectionStep();
    // replace files
    enableCommand(u"miReplaceFile"_s, !QDir(s.DataFolder).entryList({u"*.rpl"_s}, QDir::Files).isEmpty());
    // menus and note hotkeys
    loadUserMenusStep();
    loadNoteHotkeysStep();
    // the files waiting in the batch list
    f.batchCommands->loadBatchCount();
    // the sidebar modes, the panels and the columns
    f.viewCommands->ApplyPanelModes();
}

// ---------------------------------------------------------------- steps of other lists

void SettingsCommands::prepareHistoriesStep() {}
void SettingsCommands::loadStacksListStep() { f.stacksListCommands->LoadStacksList(); }
void SettingsCommands::loadTagsListStep() { f.tagsCommands->loadTagsList(); }
// Counterpart of saveHistoriesStep: a history added to one needs its line in the other.
void SettingsCommands::loadHistoriesStep()
{
    f.visitsCommands->LoadVisits();
    f.filterCommands->loadFilterHistory();
    f.searchCommands->loadSearchHistory();
    f.pickerCommands->loadClipboardHistory();
}
void SettingsCommands::buildTemplatesMenuStep()
{
    f.templateCommands->BuildTemplatesMenu();
    f.templateCommands->updateCounterIndicators();
}
void SettingsCommands::loadAutoCorrectionStep() { f.autoCorrectionCommands->loadRules(); }
void SettingsCommands::loadUserMenusStep() { f.quickMenuCommands->loadMenus(); }
void SettingsCommands::loadNoteHotkeysStep()
{
    // Without a hotkeys file ApplyShortcuts is not called, and the shortcuts given at registration
    // stay in force.
    if (QFileInfo::exists(f.hotkeysCommands->hotkeysFile()))
        f.hotkeysCommands->ApplyShortcuts();
}
void SettingsCommands::saveHistoriesStep()
{
    f.visitsCommands->SaveVisits();
    f.filterCommands->saveFilterHistory();
    f.searchCommands->saveSearchHistory();
    f.pickerCommands->saveClipboardHistory();
}
void SettingsCommands::saveStacksListStep() { f.stacksListCommands->SaveStacksList(); }
void SettingsCommands::saveTagsListStep() { f.tagsCommands->saveTagsList(); }
void SettingsCommands::saveQuickMenusStep() { f.quickMenuCommands->saveQuickLists(); }

// ---------------------------------------------------------------- end

void SettingsCommands::collapseFilesSection(IniFile &ini) const
{
    // Called on copies only, because the running program needs the expanded paths. The key test
    // keeps the function from adding entries that the file did not have.
    for (const QString &key : kProgramPathKeys) {
        if (ini.hasKey(kFiles, key))
            ini.writeString(kFiles, key, f.settings.collapsePath(ini.readString(kFiles, key)));
    }
}

// Writes a copy of the global values, with the three daily keys taken from the file on disk where
// it has them.
void SettingsCommands::writeGlobalFile()
{
    Settings &s = f.settings;
    if (s.globalUnreadable)
        return;
    // "Ctd", "Bad" and "Bak" were written at start; another installation that
    // shares the data may have written them since.
    IniFile out = s.global;
    s.completeSection(out, kGlobal, {u"ctd"_s, u"bad"_s, u"bak"_s});
    IniFile onDisk;
    if (onDisk.load(s.globalFile())) {
        // Example: this program started on Monday and another installation wrote Tuesday's day
        // into the file. Closing this one on Tuesday keeps that entry instead of putting Monday
        // back. If the file cannot be loaded, the values in memory are written.
        for (const QString &key : {u"ctd"_s, u"bad"_s, u"bak"_s}) {
            if (onDisk.hasKey(kGlobal, key))
                out.writeString(kGlobal, key, onDisk.readString(kGlobal, key));
        }
    }
    QString error;
    if (!out.save(s.globalFile(), &error))
        ShowDialog(kError, error);
}

// In mode 1 false means the file could not be written. In the other modes it means that the user
// chose to stay in the program; file is not used there.
bool SettingsCommands::SaveSettings(int mode, const QString &file)
{
    Settings &s = f.settings;
    QString error;
    if (mode == 1) {
        if (!settingsFileContent().save(file, &error)) {
            ShowDialog(kError, error);
            return false;
        }
        return true;
    }

    // Before the start has chosen the folders there is nothing to save and no
    // place for it: a relative name would land in the working folder.
    if (s.ProgramFolder.isEmpty() || s.DataFolder.isEmpty()) {
        emit f.programEndRequested();
        return true;
    }
    // the note, the stack, the lock; the note also when another window is
    // the active one (a focus change would not reach the editor then)
    f.noteEditor().storeEditor();
    // Lets events left over from storing the note run before the stack is saved, without accepting
    // new input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Any answer but "1" returns here, before the lock is released and before settings or lists
    // are written, so work can go on with the stack still open.
    if (!f.openStack().SaveStack()
        && ShowDialog(kWarningYesNo, FormatMessage(kNotSaved, f.stack.StackName), u"2"_s) != u"1"_s)
        return false;
    if (f.filter.filterOn)
        f.notesList().PushFilterHistory();
    // Comes after the stack was saved or the user gave up the changes; until then the lock has to
    // hold.
    f.stack.Unlock();

    // start stack
    if (s.StackFolderIsData(f.stack.StackFolder) && !f.stack.StackName.isEmpty())
        s.setText(kBasic, u"Stack"_s, s.flag(kBasic, u"Last"_s) ? f.stack.StackName : s.HomeStack);
    // A copy, since the steps below delete keys and collapse paths that the running program still
    // uses.
    IniFile out = s.local;
    // positions and sizes only when asked for; otherwise those of the file stay
    if (!s.flag(kLocal, u"sap"_s) || f.action(u"Savepositions1"_s)->isChecked()) {
        storeWindow(out);
    } else {
        IniFile onDisk;
        if (onDisk.load(s.localFile())) {
            for (const QString &key : out.keys(kWindow)) {
                // Removing what the file lacks and then copying the rest makes the section equal
                // to the one on disk. With left, width and cl1 in memory and only left and width
                // on disk, cl1 is dropped and the other two take the disk's values.
                if (!onDisk.hasKey(kWindow, key))
                    out.deleteKey(kWindow, key);
            }
            out.copySectionFrom(onDisk, kWindow);
            // These two keep their current values even when the other positions are not to be
            // stored.
            for (const QString &key : {u"rot"_s, u"rol"_s})
                out.writeString(kWindow, key, s.text(kWindow, key));
        }
    }
    // every key of the local sections, program paths collapsed
    for (const QString &section : kFontSections)
        s.completeSection(out, section);
    for (const QString &section : {kColor, kView, kFiles, kLocal})
        s.completeSection(out, section);
    // Has to follow completeSection, so that program paths added there are collapsed as well.
    collapseFilesSection(out);
    // "Basic"
    out.writeString(kBasic, u"Stack"_s, s.text(kBasic, u"Stack"_s));
    out.writeString(kBasic, u"Last"_s, s.text(kBasic, u"Last"_s));
    // Differs only if the configured folder was changed after the start. Otherwise the stored
    // "Path" stays as it is, even when this run had to use the fallback folder.
    if (s.ConfiguredDataFolder != s.DataFolder)
        out.writeString(kBasic, u"Path"_s, s.collapsePath(s.ConfiguredDataFolder));
    out.writeString(kBasic, u"Files"_s, s.collapsePath(s.FilesFolder));
    out.writeString(kBasic, u"Temp"_s, s.collapsePath(s.TempFolder));
    // "Global.cfg"
    writeGlobalFile();
    // picker
    f.pickerCommands->savePickerList();
    // histories
    saveHistoriesStep();
    // the pending file places; the local settings file
    for (const QString &key : Settings::filePlaceKeys())
        out.writeInteger(kLocal, key, s.pendingFilePlace(key));
    // A failed write is reported but does not stop the end; the lists below are still saved.
    if (!s.localUnreadable && !out.save(s.localFile(), &error))
        ShowDialog(kError, error);
    // stacks, tags, quick menus
    saveStacksListStep();
    saveTagsListStep();
    saveQuickMenusStep();
    // the program ends
    emit f.programEndRequested();
    // True says that the end was requested, not that every file was written; errors on the way
    // were only shown.
    return true;
}

// Builds the content of a .set file in a new object and changes nothing in the settings.
// LoadSettings reads the same sections back.
IniFile SettingsCommands::settingsFileContent() const
{
    const IniFile &local = f.settings.local;
    IniFile out;
    storeWindow(out);
    // storeWindow has already written the present values of the listed keys. They are left out of
    // this copy, since the older values in memory would replace them; the other keys of the
    // section come from memory.
    out.copySectionFrom(local, kWindow, {u"left"_s, u"top"_s, u"width"_s, u"height"_s, u"sp1"_s, u"sp2"_s,
                                         u"sp3"_s, u"sp4"_s, u"sp5"_s, u"sp6"_s, u"cl1"_s, u"cl2"_s, u"cl3"_s,
                                         u"cl4"_s});
    for (const QString &section : kFontSections) {
        out.copySectionFrom(local, section);
        f.settings.completeSection(out, section);
    }
    for (const QString &section : {kColor, kView, kFiles}) {
        out.copySectionFrom(local, section);
        f.settings.completeSection(out, section);
    }
    // The paths in memory are expanded, so the export needs the same collapsing as the local
    // settings file.
    collapseFilesSection(out);
    out.copySectionFrom(local, kLocal, startOnlyKeys());
    // Completing the section must leave out the same keys as the copy above, or they would come
    // back into the file.
    f.settings.completeSection(out, kLocal, startOnlyKeys());
    return out;
}

// ---------------------------------------------------------------- commands

void SettingsCommands::miSaveSettingsClick()
{
    const QString path = ChooseSaveFile(
        FileChoice{tr("Save settings as"), f.settings.ProgramFolder + u"*.set"_s, u"set"_s, kSettingsFilter});
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path)
        && !isAnswerYes(ShowDialog(kConfirmation, FormatMessage(kOverwrite, path), u"1"_s)))
        return;
    // The result is not needed here, because SaveSettings has already shown an error.
    SaveSettings(1, path);
}

void SettingsCommands::loadSettingsClick(int part)
{
    // The part is the index, so the titles must stay in the order of the part constants. The empty
    // first entry belongs to Start, which no command passes, and value() gives an empty title for
    // a number outside the list.
    static const QStringList titles{QString(),
                                    u"Load all settings from"_s,
                                    u"Load  'Positions + sizes'  from"_s,
                                    u"Load  'Colors + fonts'  from"_s,
                                    u"Load  'Environment'  from"_s,
                                    u"Load  'View settings'  from"_s,
                                    u"Load  'Local settings'  from"_s};
    const QString path = ChooseOpenFile(
        FileChoice{titles.value(part), f.settings.ProgramFolder + u"*.set"_s, u"set"_s, kSettingsFilter});
    if (path.isEmpty())
        return;
    LoadSettings(part, path);
}

} // namespace folivo
