#pragma once
// The batch list "Folcopy.fvl" that Folivo writes, its list editor shows and
// Folcopy works through: one entry per line, CR LF. File names on Linux are
// UTF-8, so the list is written as UTF-8 (without a mark), which keeps every
// name whole in all three places. Lists written by older versions as
// single-byte Windows-1252 text are still read: bytes that are not valid
// UTF-8 are taken as Windows-1252.

#include <QString>
#include <QStringList>

namespace folivo {

// The lines of the list; a missing list is empty. False with the system's
// error when it exists and cannot be read.
bool ReadBatchList(const QString &path, QStringList &lines, QString *error = nullptr);
// Writes the lines as UTF-8 with CR LF through the safe replace.
bool WriteBatchList(const QString &path, const QStringList &lines, QString *error = nullptr);
// The bytes of a list as its text (UTF-8 when valid, else Windows-1252).
QString DecodeBatchList(QByteArray bytes);

} // namespace folivo
