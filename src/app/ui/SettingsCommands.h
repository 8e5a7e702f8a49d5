#pragma once
// Loading the settings when the main window is first shown and saving them at
// the end of the program (the exit sequence).

#include <QObject>
#include <QString>

namespace folivo {

class TForm1;

class SettingsCommands final : public QObject {
    Q_OBJECT
public:
    explicit SettingsCommands(TForm1 &form);

    void registerCommands();
    // part 0: everything at start from the local settings file.
    void LoadSettings(int part, const QString &file = QString());
    // mode 0: the exit sequence, which ends the program; returns false when the
    // user chose to stay because the open stack could not be saved.
    bool SaveSettings(int mode, const QString &file = QString());

private:
    void resolveFolders();
    TForm1 &f;
};

} // namespace folivo
