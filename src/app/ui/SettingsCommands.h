#pragma once
// The settings store of the main window: loading everything when the window is
// first shown (with the first run, the daily backup and the lists), saving
// everything at the end of the program, and the commands that write and load
// settings files ("*.set").

#include <QObject>
#include <QString>
#include <QStringList>

namespace folivo {

class IniFile;
class TForm1;

class SettingsCommands final : public QObject {
    Q_OBJECT
public:
    // The parts of "Load settings".
    enum Part { Start = 0, AllSettings = 1, PositionsSizes = 2, ColorsFonts = 3, Environment = 4, ViewSettings = 5,
                LocalSettings = 6 };

    explicit SettingsCommands(TForm1 &form);

    void registerCommands();
    // part 0: everything at start from the local settings file (file ignored);
    // parts 1 to 6: the sections of that part from the settings file.
    void LoadSettings(int part, const QString &file = QString());
    // mode 0: the exit sequence, which ends the program; returns false when the
    // user chose to stay because the open stack could not be saved.
    // mode 1: writes the settings file.
    bool SaveSettings(int mode, const QString &file = QString());

    void miSaveSettingsClick();
    void loadSettingsClick(int part);

    // The local settings file was missing at start.
    bool firstRun = false;
    // The program was asked to end (a termination signal) while the first-run
    // question was open: the start stopped before it created any folder or file.
    bool endedAtFirstRunQuestion = false;

private:
    // steps of the start
    void askForShortcut();
    void resolveFolders();
    void applySections(int part);
    void applyWindow();
    void applyFontsAndColors();
    void applyFiles();
    void applyLocal();
    void detectLanguage();
    void loadGlobal();
    void fillStacksList();
    void writeFirstRunStacks();
    void createListWhenMissing(const QString &path, const QStringList &lines);
    void enableCommand(const QString &name, bool enabled);

    // The steps at which the owners of the other lists read and write them; an
    // empty step waits for its owner.
    void prepareHistoriesStep();   // empty entries of last visits, clipboard and filter history
    void loadStacksListStep();     // "Stacks.fvl"
    void loadTagsListStep();       // "Tags.fvl"
    void loadHistoriesStep();      // search history, last visits, clipboard, filter history
    void buildTemplatesMenuStep(); // "Templates.fvl"
    void loadAutoCorrectionStep(); // "AutoCorr.fvl"
    void loadUserMenusStep();      // user menu, macro menu, open-with list, quick links and filters
    void loadNoteHotkeysStep();    // "HotKeys.ini"
    void saveHistoriesStep();
    void saveStacksListStep();
    void saveTagsListStep();
    void saveQuickMenusStep();

    // the end
    void storeWindow(IniFile &ini) const;
    void writeGlobalFile();
    IniFile settingsFileContent() const;
    void collapseFilesSection(IniFile &ini) const;

    TForm1 &f;
};

} // namespace folivo
