#pragma once
// "Stacks.fvl", the stacks list of the data folder: one line per entry in list
// order, name U+007F comment U+007F note count. An entry whose name starts with
// the separator symbol is a headline: it has no stack file.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace folivo {

struct StackEntry {
    QString name;
    QString comment;
    QString count; // "###,###,##0"; empty for headlines and stacks found in the folder
    friend bool operator==(const StackEntry &, const StackEntry &) = default;
};

// A headline: its name starts with the separator symbol ("sep").
bool IsHeadline(const QString &name, const QString &separator);

// The line of an entry; each field trimmed of blanks.
QString StacksListLine(const StackEntry &entry);
// The entry of a line: name before the first U+007F; of the rest (trimmed) the
// comment before its first U+007F and the count after it, both trimmed. A rest
// without U+007F is all count.
StackEntry ParseStacksListLine(const QString &line);
// The entries of the lines, in order. A line that is not a headline is dropped
// when its stack does not exist.
QList<StackEntry> ParseStacksList(const QStringList &lines, const QString &separator,
                                  const std::function<bool(const QString &name)> &stackExists);

// Reads "Stacks.fvl" of dataFolder (ending in "/"), keeping the entries whose
// stack file exists there and every headline.
bool ReadStacksListFile(const QString &dataFolder, const QString &separator, QList<StackEntry> &entries,
                        QString *error = nullptr);
bool WriteStacksListFile(const QString &dataFolder, const QList<StackEntry> &entries, QString *error = nullptr);
QString StacksListPath(const QString &dataFolder);

} // namespace folivo
