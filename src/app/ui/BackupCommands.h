#pragma once
// "Backup of all stacks": every file of the data folder and the local list and
// settings files into a folder the user chooses, which is emptied first.

#include <QObject>
#include <QString>

namespace folivo {

class TForm1;

class BackupCommands final : public QObject {
    Q_OBJECT
public:
    explicit BackupCommands(TForm1 &form);

    void registerCommands();
    void Backup1Click();

private:
    TForm1 &f;
};

} // namespace folivo
