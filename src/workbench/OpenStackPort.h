#pragma once
// What controllers ask of the open stack (implemented by `StackCommands`):
// opening and saving it, showing a note, its modified mark, and the lock
// between program instances. The file steps themselves are `StackState`'s; the
// implementation shows their messages.

#include <QString>

namespace folivo {

class OpenStackPort {
public:
    // Opens the stack file at path; noteIndex -1 selects the first note. False
    // when the file could not be read (the open stack then stays open).
    virtual bool OpenStack(const QString &path, int noteIndex) = 0;
    // Opens the stack of the data folder called name, unless another instance
    // holds it (then the "locked" error is shown). False when it was not opened.
    // The caller saves the open stack first.
    virtual bool OpenDataStack(const QString &name, int noteIndex) = 0;
    // Writes the open stack when it is modified. False when a write failed (the
    // error was shown); true also when the user chose not to overwrite the file
    // of a temporary stack.
    virtual bool SaveStack() = 0;
    // Loads the note into the editor.
    virtual void ShowNote(int noteIndex) = 0;
    virtual void SetStackModified(bool modified) = 0;

    // A stack outside the data folder while the stacks list is in use.
    virtual bool TemporaryStack() const = 0;
    // "Read only (temp)" is on: the editor takes no typing.
    virtual bool readOnlyTemp() const = 0;
    // With "net" 2 a read-only stack file of the data folder is in use by
    // another instance, unless it is the open stack itself.
    virtual bool IsStackLockedByName(const QString &name) const = 0;
    // The same for a stack file given by its path.
    virtual bool IsStackLockedByPath(const QString &path) const = 0;
    // The error that a stack (named by name or path) is in use by another instance.
    virtual void ShowStackLocked(const QString &nameOrPath) = 0;

protected:
    ~OpenStackPort() = default;
};

} // namespace folivo
