#pragma once
// The recovery journal of the open stack (store/RecoveryJournal.h): every few
// seconds the changes to the notes since the last look, and the note the editor
// holds, are appended to it on a thread of its own; a save, opening a stack and
// a normal end of the program remove it. When a stack is opened and a journal
// left by a Folivo that no longer runs is found beside it, the user is told
// which stack and how many changes, and may restore them (the stack is then
// written through the safe replace) or discard them.

#include "store/RecoveryJournal.h"
#include "store/StackState.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace folivo {

class Workbench;

class RecoveryCommands final : public QObject {
    Q_OBJECT
public:
    // Made by the controller of the open stack, as its child.
    RecoveryCommands(Workbench &workbench, QObject *owner);
    ~RecoveryCommands() override;
    // The keeper that owner made.
    static RecoveryCommands &of(QObject *owner);

    // The open stack is as its file: the journal goes, the next change starts a new one.
    void stackSaved();
    // After a stack was read: offers the changes of a journal left beside it.
    enum class Restore { None, Saved, NotSaved };
    Restore offerRestore(const StackLockRules &rules);
    // Appends what changed since the last look (the timer calls it).
    void record();
    // Returns once the journal on disk has everything recorded so far.
    void flush() { m_writer.wait(); }

private:
    JournalEditor editorState() const;

    Workbench &f;
    QTimer m_timer;
    JournalWriter m_writer;
    QStringList m_snapshot;
    JournalEditor m_editor;
    QString m_path; // the stack the journal is for; empty while there is none
};

} // namespace folivo
