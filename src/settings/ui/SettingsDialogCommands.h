#pragma once
// The command "Settings" `miEinstellungen`: opens the settings dialog TForm4,
// lets the main window take fonts and colours while it is open, and applies
// what "OK" confirmed: the normalised values, the folders, the programs, the
// history sizes, the separator change, the global checks and the file places.
// A changed data folder or file place needs a restart: the program says so and
// ends through the exit sequence.

#include "settings/SettingsRules.h"

#include <QObject>

class QColor;
class QFont;

namespace folivo {

class PickerCommands;
class SearchCommands;
class StackCommands;
class StacksListCommands;
class SyncCommands;
class TForm4;
class TagsCommands;
class VisitsCommands;
class Workbench;

inline const QString kRestartRequired = QStringLiteral("Path(s) to data has been changed !\r\n\r\nRestart required ...");

class SettingsDialogCommands final : public QObject {
    Q_OBJECT
public:
    struct Parts {
        StacksListCommands &stacksList;
        VisitsCommands &visits;
        StackCommands &stack;
        PickerCommands &picker;
        SearchCommands &search;
        TagsCommands &tags;
        SyncCommands &sync;
    };
    SettingsDialogCommands(Workbench &workbench, Parts parts);

    void registerCommands();
    void miEinstellungenClick();

signals:
    // The dialog is about to open: a sidebar in "Auto" mode collapses.
    void opening();
    // The dialog is gone (confirmed or not): the panel modes apply again.
    void closed();
    // A data folder or file place changed: the program saves and ends.
    void restartRequired();

private:
    // the values of "OK"; true when a file place changed
    bool applyDialog(TForm4 &dialog);
    void applyFolders(TForm4 &dialog);
    void applyPrograms(QHash<QString, QString> &values);
    void resizeHistories();
    void changeSeparator(const QString &oldSeparator, const QString &newSeparator);
    void storeFont(Pattern pattern, const QFont &font);
    void storeColour(Pattern pattern, const QColor &colour);
    void resetPattern(TForm4 &dialog, Pattern pattern);
    // the area of a pattern takes its font and colour from the settings
    void applyPattern(Pattern pattern);

    Workbench &f;
    Parts m;
};

} // namespace folivo
