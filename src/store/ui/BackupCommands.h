#pragma once
// "Backup of all stacks": every file of the data folder and the local list and
// settings files into a folder the user chooses, which is emptied first.

#include <QObject>
#include <QString>

namespace folivo {

class Workbench;

class BackupCommands final : public QObject {
    Q_OBJECT
public:
    explicit BackupCommands(Workbench &workbench);

    void registerCommands();
    void Backup1Click();

private:
    Workbench &f;
};

} // namespace folivo
