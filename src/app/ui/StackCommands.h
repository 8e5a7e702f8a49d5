#pragma once
// The open stack: opening, saving, reloading, the lock between program
// instances, the caption, and the commands "Save", "Open temporarily",
// "Save as", "Reload" and "Read only (temp)".

#include "workbench/OpenStackPort.h"

#include <QObject>
#include <QString>

namespace folivo {

class TForm1;

class StackCommands final : public QObject, public OpenStackPort {
    Q_OBJECT
public:
    explicit StackCommands(TForm1 &form);

    void registerCommands();

    bool OpenStack(const QString &path, int noteIndex) override;
    bool OpenDataStack(const QString &name, int noteIndex) override;
    bool SaveStack() override;
    void ShowNote(int noteIndex) override;
    void SetStackModified(bool modified) override;
    bool TemporaryStack() const override;
    bool readOnlyTemp() const override;
    bool IsStackLockedByName(const QString &name) const override;
    void ShowStackLocked(const QString &nameOrPath) override;

    // The file the open stack was read from and is written to.
    QString stackFilePath() const;
    void updateCaption();

    QString stackDialogFolder;

    void miSaveClick();
    void miPathClick();
    void miSaveAsClick();
    void miUndoStkClick();
    void miReadOnlyClick();

private:
    bool writeNotes(const QString &path);
    void setLock(const QString &path);
    TForm1 &f;
};

} // namespace folivo
