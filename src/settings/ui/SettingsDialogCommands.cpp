/*
 * Runs the settings dialog and carries its results into the settings, the main window and the
 * parts that depend on them. Fonts and colours travel by signal while the dialog is open: they are
 * stored first, then applyPattern reads them back and paints the area, so stored and visible state
 * agree. The remaining fields wait until the dialog has closed and was not cancelled; applyDialog
 * then normalises and stores them before it updates whatever reads them. The order matters,
 * because histories, actions and drop-down counts take their new values from the settings. A
 * changed data folder or file place ends in a restart request.
 */
#include "settings/ui/SettingsDialogCommands.h"

#include "dialogs/DateFormat.h"
#include "dialogs/NumberFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "editor/ui/PickerCommands.h"
#include "editor/ui/TForm6.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "app/ProgramPaths.h"
#include "notes/ui/SearchCommands.h"
#include "platform/Platform.h"
#include "notes/ui/TagsCommands.h"
#include "settings/ui/TForm4.h"
#include "store/StackFile.h"
#include "store/ui/StackCommands.h"
#include "store/ui/StacksListCommands.h"
#include "store/ui/VisitsCommands.h"
#include "viewers/ui/SyncCommands.h"
#include "workbench/Appearance.h"
#include "workbench/EditorPort.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

const QString kLocal = u"Local"_s;
const QString kGlobal = u"Global"_s;
const QString kColor = u"Color"_s;
const QString kBasic = u"Basic"_s;
const QString kGlobalWrong =
    u"Some global settings are missing or wrong ...\r\n\r\nThey were returned to the default settings !"_s;
// The keys whose place applyDialog compares and stores; the dialog answers for them with a list
// index.
const QStringList kPlaceKeys{u"his"_s, u"vis"_s, u"cli"_s, u"fhi"_s, u"pik"_s, u"usm"_s, u"mam"_s, u"fim"_s, u"lim"_s};
const QStringList kProgramKeys{u"bro"_s, u"eml"_s, u"med"_s, u"epr"_s, u"vie"_s};

// Packs the style into one number, the form fontFromSetting gets back in applyPattern. Bold and
// underlined, for example, give 1 + 4 = 5, and a plain font gives 0.
int fontStyle(const QFont &font)
{
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
}

// An editable combo box holds a separate line edit that covers most of its area, so that inner
// field needs the colour as well. A box that is not editable has none, hence the test.
void setComboBackground(QComboBox *box, const QString &setting)
{
    Appearance::setBackground(box, setting);
    if (box->lineEdit())
        Appearance::setBackground(box->lineEdit(), setting);
}

} // namespace

SettingsDialogCommands::SettingsDialogCommands(Workbench &workbench, Parts parts) : f(workbench), m(parts) {}

void SettingsDialogCommands::registerCommands()
{
    f.commands.add({u"miEinstellungen"_s, tr("Settings"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O),
                    tr("Settings"), 4},
                   [this] { miEinstellungenClick(); });
    f.commands.alias(u"ToolButton69"_s, u"miEinstellungen"_s);
}

// ---------------------------------------------------------------- patterns

void SettingsDialogCommands::applyPattern(Pattern pattern)
{
    // Reads everything from the settings, so callers must store their change first. A pattern
    // without a font section borrows the one named Fnt1, which keeps the reads below on a real
    // section.
    const Settings &s = f.settings;
    const PatternKeys &keys = KeysOfPattern(pattern);
    const QString section = keys.fontSection.isEmpty() ? u"Fnt1"_s : keys.fontSection;
    const QFont font = Appearance::fontFromSetting(s.text(section, u"Name"_s), s.number(section, u"Size"_s),
                                                   s.number(section, u"Style"_s));
    const QString textColour = s.text(section, u"Color"_s);
    const QString background = s.text(kColor, keys.colourKey);
    // Two patterns compete for the background of TnTRichEditURL1. While it is writable Editors
    // colours it, while it is read-only ReadOnly does; a change to the other one is stored but
    // does not touch this editor. TnTRichEditURL2 takes the Editors colour in both states.
    const bool editorReadOnly = f.TnTRichEditURL1->isReadOnly();
    switch (pattern) {
    case Pattern::Editors:
        for (QWidget *editor : {static_cast<QWidget *>(f.TnTRichEditURL1), static_cast<QWidget *>(f.TnTRichEditURL2)})
            Appearance::setFontAndColor(editor, font, textColour);
        if (!editorReadOnly)
            Appearance::setBackground(f.TnTRichEditURL1, background);
        Appearance::setBackground(f.TnTRichEditURL2, background);
        break;
    case Pattern::ReadOnly:
        if (editorReadOnly)
            Appearance::setBackground(f.TnTRichEditURL1, background);
        break;
    case Pattern::NotesList:
        Appearance::setFontAndColor(f.VST1, font, textColour);
        Appearance::setBackground(f.VST1, background);
        break;
    case Pattern::Sidebars:
        for (QTreeWidget *list : {f.TntListView2, f.TntListView3, f.TntListView4}) {
            Appearance::setFontAndColor(list, font, textColour);
            Appearance::setBackground(list, background);
        }
        f.TntListView2->header()->setFont(font);
        f.TntListView3->header()->setFont(font);
        f.TntListView4->header()->setFont(font);
        break;
    case Pattern::Popups:
        // The picker window may not exist yet. In that case the stored values are the whole effect
        // of the change.
        if (TForm6 *picker = m.picker.pickerWindow()) {
            Appearance::setFontAndColor(picker->TntListView1, font, textColour);
            Appearance::setBackground(picker->TntListView1, background);
        }
        break;
    case Pattern::SearchFields:
        for (QComboBox *field : {f.TnTComboBox1, f.TntComboBox2})
            Appearance::setFontAndColor(field, font, textColour);
        setComboBackground(f.TnTComboBox1, background);
        // While the auto reduction in effect differs from the stored "min", TntComboBox2 carries
        // the read-only colour as a sign of that. Painting it here would wipe out the sign, so the
        // new colour is left to the settings.
        if (m.search.autoReduction() == f.settings.flag(kLocal, u"min"_s))
            setComboBackground(f.TntComboBox2, background);
        break;
    }
}

// Stores family, size and style but leaves the text colour of the section alone. A pattern without
// a font section returns before anything is written, since it has no place to keep a font.
void SettingsDialogCommands::storeFont(Pattern pattern, const QFont &font)
{
    const QString section = KeysOfPattern(pattern).fontSection;
    if (section.isEmpty())
        return;
    Settings &s = f.settings;
    s.setText(section, u"Name"_s, font.family());
    s.setNumber(section, u"Size"_s, font.pointSize());
    s.setNumber(section, u"Style"_s, fontStyle(font));
    applyPattern(pattern);
}

// Connected to the dialog, so the colour is stored and painted at the moment it is chosen.
// Cancelling the dialog afterwards does not bring the old one back, and the same holds for
// storeFont and resetPattern.
void SettingsDialogCommands::storeColour(Pattern pattern, const QColor &colour)
{
    f.settings.setText(kColor, KeysOfPattern(pattern).colourKey, Appearance::colorToSetting(colour));
    applyPattern(pattern);
}

void SettingsDialogCommands::resetPattern(TForm4 &dialog, Pattern pattern)
{
    // Three steps in a fixed order: the defaults go into the settings, applyPattern paints the
    // main window from them, and then the dialog gets the same font and colour for its own sample.
    Settings &s = f.settings;
    const PatternKeys &keys = KeysOfPattern(pattern);
    s.setText(kColor, keys.colourKey, keys.defaultColour);
    if (!keys.fontSection.isEmpty()) {
        s.setText(keys.fontSection, u"Name"_s, kDefaultFontName);
        s.setText(keys.fontSection, u"Color"_s, kDefaultFontColour);
        s.setNumber(keys.fontSection, u"Size"_s, keys.defaultSize);
        s.setNumber(keys.fontSection, u"Style"_s, 0);
    }
    applyPattern(pattern);
    // Without a font section there is no default font to return to, so the dialog is handed the
    // font it already holds and just the colour changes.
    const QFont font = keys.fontSection.isEmpty()
                           ? dialog.patternFont(pattern)
                           : Appearance::fontFromSetting(kDefaultFontName, keys.defaultSize, 0);
    dialog.setPattern(pattern, font, Appearance::colorFromSetting(keys.defaultColour));
    // the search field in its switched state shows the read-only colour
    if (pattern == Pattern::ReadOnly && m.search.autoReduction() != s.flag(kLocal, u"min"_s))
        setComboBackground(f.TntComboBox2, keys.defaultColour);
}

// ---------------------------------------------------------------- the command

void SettingsDialogCommands::miEinstellungenClick()
{
    Settings &s = f.settings;
    // the editor writes its note back
    if (f.TnTRichEditURL1->hasFocus()) {
        f.VST1->setFocus();
        f.noteEditor().storeEditor();
    }
    // The method does not switch this on again, neither after OK nor after Cancel.
    m.sync.following = false;
    emit opening();
    // Paired with globalHotkeysResumed further down, which lies on the path of both OK and Cancel.
    // An early return between the two would leave the hotkeys suspended.
    emit f.globalHotkeysSuspended();

    TForm4 dialog(&f);
    dialog.setHelpKey(f.helpKey());
    TForm4::Shown shown;
    const auto colourOf = [&](const QString &key) {
        return Appearance::colorFromSetting(s.text(kColor, key));
    };
    const auto settingFont = [&](const QString &section) {
        return Appearance::fontFromSetting(s.text(section, u"Name"_s), s.number(section, u"Size"_s),
                                           s.number(section, u"Style"_s));
    };
    // The entries stand in the order of the Pattern values, because fill picks them by that
    // number. Changing one order without the other would show a font or colour on the wrong
    // sample. Popups reads its font from the settings, as the picker window may not exist to be
    // asked.
    shown.fonts = {f.TnTRichEditURL1->font(), f.TnTRichEditURL1->font(), f.VST1->font(), f.TntListView2->font(),
                   settingFont(u"Fnt4"_s), f.TnTComboBox1->font()};
    shown.colours = {colourOf(u"Col1"_s), colourOf(u"Col4"_s), colourOf(u"Col2"_s),
                     colourOf(u"Col3"_s), colourOf(u"Col5"_s), colourOf(u"Col6"_s)};
    shown.dropDownSearch = s.number(kLocal, u"dds"_s);
    shown.dropDownReplace = s.number(kLocal, u"ddr"_s);
    shown.autoReduction = m.search.autoReduction();
    shown.escEnabled = f.action(u"miESC"_s) && f.action(u"miESC"_s)->isEnabled();
    shown.saveAlways = f.action(u"Savepositions1"_s) && !f.action(u"Savepositions1"_s)->isEnabled();
    dialog.fill(s, shown);

    connect(&dialog, &TForm4::fontChosen, this, &SettingsDialogCommands::storeFont);
    connect(&dialog, &TForm4::colourChosen, this, &SettingsDialogCommands::storeColour);
    connect(&dialog, &TForm4::patternReset, this, [this, &dialog](Pattern p) { resetPattern(dialog, p); });
    connect(&dialog, &TForm4::helpRequested, this, [this] { f.showHelp(4); });

    // centred over the main window
    dialog.adjustSize();
    const QRect main = f.frameGeometry();
    dialog.move(main.left() + (main.width() - dialog.width()) / 2,
                main.top() + (main.height() - dialog.height()) / 2);
    dialog.exec();

    bool placeChanged = false;
    // The dialog is a local object and outlives exec, so its fields can still be read here
    // although its window is closed.
    if (!dialog.cancelled()) {
        placeChanged = applyDialog(dialog);
        emit f.settingsApplied();
    }
    // the hotkeys in effect now: the confirmed ones, or those of before
    emit f.globalHotkeysResumed();

    emit closed();
    // The date and count texts are renewed after Cancel too; that is harmless, since they are
    // built from whatever the settings hold now.
    if (QAction *date = f.action(u"DatumA"_s))
        date->setText(FormatDateText(s.text(kGlobal, u"dat"_s), f.clock().today()));
    if (QAction *count = f.action(u"countA"_s))
        count->setText(FormatCount(qint64(s.number(kGlobal, u"cnt"_s))));
    f.VST1->setFocus();
    // Relative paths resolve against the working directory, so it is set to the program folder
    // once the dialog is done.
    QDir::setCurrent(s.ProgramFolder);

    // Compares the chosen data folder with the one in use, not with the choice before this dialog.
    // A change confirmed earlier and still waiting therefore asks for the restart again, even
    // after Cancel.
    if (s.ConfiguredDataFolder != s.DataFolder || placeChanged) {
        ShowDialog(kWarning, kRestartRequired);
        emit restartRequired();
    }
}

// ---------------------------------------------------------------- "OK"

void SettingsDialogCommands::applyFolders(TForm4 &dialog)
{
    Settings &s = f.settings;
    // Blank text counts as empty and takes the fallback. The result is expanded and closed with a
    // slash before the folder is created, so the stored paths share one form.
    const auto folder = [&](const QString &name, const QString &fallback) {
        QString text = dialog.folderField(name).trimmed();
        if (text.isEmpty())
            text = fallback;
        const QString path = WithTrailingSlash(s.expandPath(text));
        // a folder that cannot be made falls back at the next start
        QDir().mkpath(path);
        return path;
    };
    // Just the data folder waits for a restart: it goes to ConfiguredDataFolder while DataFolder
    // keeps the one in use. The other two are replaced at once, and the picker and the stack
    // dialogs are pointed at them below.
    s.ConfiguredDataFolder = folder(u"Path"_s, u"../Data/"_s);
    s.FilesFolder = folder(u"Files"_s, u"../Files/"_s);
    s.TempFolder = folder(u"Temp"_s, u"../Data/Backup/"_s);
    m.picker.LastPickFolder = s.FilesFolder;
    m.stack.stackDialogFolder = s.TempFolder;
}

void SettingsDialogCommands::applyPrograms(QHash<QString, QString> &values)
{
    // Works on the values before applyDialog stores them, so a rejected path does not reach the
    // settings. The test runs on the expanded path and that form is kept; a folder fails it as
    // well, because isFile is required.
    const Settings &s = f.settings;
    for (const QString &key : kProgramKeys) {
        const QString text = values.value(key).trimmed();
        const QString program = text.isEmpty() ? QString() : s.expandPath(text);
        // a path that names no file empties the setting
        values.insert(key, !program.isEmpty() && QFileInfo(program).isFile() ? program : QString());
    }
    // Both actions start unticked after a confirmed dialog, and an action whose program is now
    // empty is disabled.
    for (const auto &[command, key] : {std::pair{u"mibrowser"_s, u"bro"_s}, std::pair{u"miCopyDirectly"_s, u"med"_s}}) {
        if (QAction *a = f.action(command)) {
            a->setChecked(false);
            a->setEnabled(!values.value(key).isEmpty());
        }
    }
}

void SettingsDialogCommands::resizeHistories()
{
    // Takes the sizes from the settings, so it has to run after the new values were stored. The
    // clipboard entries are copied out before reset and put back afterwards, while the other two
    // lists are resized in place.
    const Settings &s = f.settings;
    m.visits.visits.resize(s.number(kLocal, u"smx"_s));
    const QStringList clips = m.picker.history.entries();
    m.picker.history.reset(s.number(kLocal, u"cmx"_s));
    m.picker.history.setLines(clips);
    f.filter.history.resize(s.number(kLocal, u"fmx"_s));
}

void SettingsDialogCommands::changeSeparator(const QString &oldSeparator, const QString &newSeparator)
{
    // Works on copies and hands a list back just when at least one name differs, which spares the
    // owners a needless update. The tags are also marked as changed.
    QList<StackEntry> stacks = m.stacksList.entries();
    bool stacksChanged = false;
    for (StackEntry &entry : stacks) {
        const QString name = ReplaceSeparatorStart(entry.name, oldSeparator, newSeparator);
        stacksChanged = stacksChanged || name != entry.name;
        entry.name = name;
    }
    if (stacksChanged)
        m.stacksList.setEntries(stacks);
    QList<TagRow> tags = m.tags.rows();
    bool tagsChanged = false;
    for (TagRow &row : tags) {
        const QString name = ReplaceSeparatorStart(row.name, oldSeparator, newSeparator);
        tagsChanged = tagsChanged || name != row.name;
        row.name = name;
    }
    if (tagsChanged) {
        m.tags.setRows(tags);
        m.tags.changed = true;
    }
}

bool SettingsDialogCommands::applyDialog(TForm4 &dialog)
{
    Settings &s = f.settings;
    // start stack
    const QString start = dialog.startWith();
    // An empty start field means the last used stack: "Last" becomes 1 and the named stack stays
    // as it was. With a name, "Last" becomes 0 and the cleaned name goes both into memory and into
    // the settings.
    if (start.isEmpty()) {
        s.setNumber(kBasic, u"Last"_s, 1);
    } else {
        s.setNumber(kBasic, u"Last"_s, 0);
        s.HomeStack = CleanStackName(start);
        s.setText(kBasic, u"Stack"_s, s.HomeStack);
    }
    applyFolders(dialog);

    // The rules work on plain texts and see no widgets, so the present sizes and the daily counter
    // are passed along with the fields.
    DialogContext context;
    context.editorWidth = f.TnTRichEditURL1->width();
    context.stacksListHeight = f.TntListView2->height();
    context.dailyCounter = s.number(kGlobal, u"dct"_s);
    NormalisedSettings out = NormaliseDialogFields(dialog.fields(), context);
    if (out.widthReplaced)
        dialog.setFieldText(u"row"_s, out.values.value(u"row"_s));
    applyPrograms(out.values);
    if (out.dailyCounterReset)
        s.setNumber(kGlobal, u"dct"_s, 0);

    // Must be read before the loop below overwrites "sep"; afterwards the old separator would be
    // gone and changeSeparator could not find the names that use it.
    const QString oldSeparator = s.text(kGlobal, u"sep"_s);
    const QString newSeparator = out.values.value(u"sep"_s);
    for (auto it = out.values.cbegin(); it != out.values.cend(); ++it)
        s.setText(SectionOfDialogKey(it.key()), it.key(), it.value());

    // drop-down counts of the two search fields
    const int dropDown = s.number(kLocal, u"dds"_s);
    f.TnTComboBox1->setMaxVisibleItems(dropDown);
    f.TntComboBox2->setMaxVisibleItems(dropDown);
    resizeHistories();
    // a confirmed "min" ends the temporary switch of the search field
    m.search.endAutoReductionSwitch();
    if (QAction *esc = f.action(u"miESC"_s))
        esc->setEnabled(s.flag(kLocal, u"esc"_s));
    if (QAction *save = f.action(u"Savepositions1"_s)) {
        const bool sap = s.flag(kLocal, u"sap"_s);
        save->setEnabled(sap);
        if (!sap)
            save->setChecked(false);
    }
    if (newSeparator != oldSeparator)
        changeSeparator(oldSeparator, newSeparator);
    // Shown after storing, so the values the message speaks of are already in place when the user
    // reads it.
    if (out.globalWarning)
        ShowDialog(kWarning, kGlobalWrong);
    if (QAction *viewer = f.action(u"miRoViewer"_s))
        viewer->setEnabled(s.number(kLocal, u"roh"_s) != 0);

    // the file places: pending until the restart
    bool placeChanged = false;
    for (const QString &key : kPlaceKeys) {
        const int place = dialog.filePlace(key);
        placeChanged = placeChanged || place != s.filePlace(key);
        s.setPendingFilePlace(key, place);
    }
    return placeChanged;
}

} // namespace folivo
