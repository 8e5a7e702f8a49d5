#pragma once
// The open stack: opening, saving, reloading, the lock between program
// instances, the caption, and the commands "Save", "Open temporarily",
// "Save as", "Reload" and "Read only (temp)".

#include <QObject>
#include <QString>

namespace folivo {

class TForm1;

class StackCommands final : public QObject {
    Q_OBJECT
public:
    explicit StackCommands(TForm1 &form);

    void registerCommands();

    // Opens the stack file at path; noteIndex -1 selects the first note. Returns
    // false when the file could not be read (the open stack then stays open).
    bool OpenStack(const QString &path, int noteIndex);
    // Writes the open stack when it is modified. False when a write failed.
    bool SaveStack();
    void ShowNote(int noteIndex);
    void SetStackModified(bool modified);

    // A stack outside the data folder while the stacks list is in use.
    bool TemporaryStack() const;
    // The file the open stack was read from and is written to.
    QString stackFilePath() const;
    // Lock check for opening a stack of the data folder by name: with "net" 2 a
    // read-only file counts as locked unless it is the open stack itself.
    bool IsStackLockedByName(const QString &name) const;
    void updateCaption();
    // The error that a stack (named by name or path) is in use by another instance.
    static void ShowStackLocked(const QString &nameOrPath);

    QString stackDialogFolder;
    bool readOnlyTemp() const;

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
