#pragma once
// The open stack in memory: the notes in file order and one filter flag per note,
// always of the same length, plus the stack's name, folder and modified state.
// Every operation that inserts, removes or moves a note goes through the members
// here so that the flags move with their notes.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace folivo {

class StackState final {
public:
    QStringList NoteLines;
    // One byte per note: '1' = the note passes the current filter, '0' = not.
    QByteArray FilterFlags;
    QString StackName;
    QString StackFolder; // ends in "/"; empty before the first open
    // The file the notes were read from. Usually StackFolder + StackName + ".fvs";
    // it differs when the file name is not a clean stack name (blanks, ".FVS"),
    // and then saving must still go back to the file that was opened.
    QString filePath;
    bool modified = false;

    int count() const { return int(NoteLines.size()); }
    bool flag(int i) const { return FilterFlags.at(i) == '1'; }
    void setFlag(int i, bool on) { FilterFlags[i] = on ? '1' : '0'; }
    void setAllFlags(bool on) { FilterFlags.fill(on ? '1' : '0'); }

    // Replaces the notes; every flag "0".
    void load(QStringList notes);
    void clear();
    void insertNote(int i, const QString &note, bool flag = false);
    void appendNote(const QString &note, bool flag = false) { insertNote(count(), note, flag); }
    void removeNote(int i);
    // Moves note and flag from one index to another (the index it has afterwards).
    void moveNote(int from, int to);

    QString stackPath() const
    {
        return filePath.isEmpty() ? StackFolder + StackName + QStringLiteral(".fvs") : filePath;
    }
    bool isOpen() const { return !StackFolder.isEmpty() || !StackName.isEmpty(); }
};

} // namespace folivo
