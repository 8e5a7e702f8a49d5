#pragma once
// The open stack on the main window: opening, saving and reloading it with
// their messages, the caption, and the commands "Save", "Open temporarily",
// "Save as", "Reload" and "Read only (temp)". The file steps are the open
// stack's own (`StackState`); this controller asks for them and shows what
// they report.

#include "store/StackState.h"
#include "workbench/OpenStackPort.h"

#include <QObject>
#include <QString>

namespace folivo {

class StacksListCommands;
class VisitsCommands;
class Workbench;

class StackCommands final : public QObject, public OpenStackPort {
    Q_OBJECT
public:
    StackCommands(Workbench &workbench, StacksListCommands &stacksList, VisitsCommands &visits);

    void registerCommands();

    bool OpenStack(const QString &path, int noteIndex) override;
    bool OpenDataStack(const QString &name, int noteIndex) override;
    bool SaveStack() override;
    void ShowNote(int noteIndex) override;
    void SetStackModified(bool modified) override;
    bool TemporaryStack() const override;
    bool readOnlyTemp() const override;
    bool IsStackLockedByName(const QString &name) const override;
    bool IsStackLockedByPath(const QString &path) const override;
    void ShowStackLocked(const QString &nameOrPath) override;

    // The lock rules of the settings now.
    StackLockRules lockRules() const;
    void updateCaption();

    QString stackDialogFolder;

    void miSaveClick();
    void miPathClick();
    void miSaveAsClick();
    void miUndoStkClick();
    void miReadOnlyClick();

signals:
    // A note was loaded into the editor (the viewer synchronization hands its
    // file on).
    void noteShown(int noteIndex);

private:
    void enable(const char *name, bool enabled);
    // Another instance's changes were taken into the open stack.
    void showChangesTakenIn(const ChangesElsewhere &changes);
    Workbench &f;
    StacksListCommands &m_stacksList;
    VisitsCommands &m_visits;
};

} // namespace folivo
