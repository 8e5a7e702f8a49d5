/*
 * Reads and writes lists of lines in two formats. Unicode lists pass through the stack file
 * functions, single-byte lists through the Windows-1252 conversion and SplitListLines(). Both
 * readers share readBytes() and clear the caller's list first, so a missing file and a failure
 * both leave it empty and only the return value tells them apart.
 */
#include "lists/ListFile.h"

#include "store/StackFile.h"

#include <QFile>

namespace folivo {

namespace {

// A missing file is a success with missing set, and bytes is then left untouched.
bool readBytes(const QString &path, QByteArray &bytes, bool &missing, QString *error)
{
    QFile file(path);
    missing = !file.exists();
    if (missing)
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    bytes = file.readAll();
    return true;
}

} // namespace

bool ReadUnicodeList(const QString &path, QStringList &entries, QString *error, bool *truncatedAtNul)
{
    entries.clear();
    // Set before the file is opened, so the caller gets a defined value on failure too.
    if (truncatedAtNul)
        *truncatedAtNul = false;
    QByteArray bytes;
    bool missing = false;
    if (!readBytes(path, bytes, missing, error))
        return false;
    if (!missing) {
        DecodedStack decoded = DecodeStackBytes(bytes);
        entries = std::move(decoded.notes);
        if (truncatedAtNul)
            *truncatedAtNul = decoded.truncatedAtNul;
    }
    return true;
}

bool WriteUnicodeList(const QString &path, const QStringList &entries, QString *error)
{
    return WriteStackFile(path, entries, error);
}

QStringList SplitListLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            ++i;
            continue;
        }
        // In "a\r\n\nb" the CR at 1 ends "a" and the step of 2 passes its LF; the LF at 3 then
        // ends an empty line, and "b" remains.
        lines.append(text.mid(start, i - start));
        i += (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ? 2 : 1;
        start = i;
    }
    // Text behind the last line end is a line of its own; a final line end adds no empty one.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

bool ReadAnsiList(const QString &path, QStringList &entries, QString *error)
{
    entries.clear();
    QByteArray bytes;
    bool missing = false;
    if (!readBytes(path, bytes, missing, error))
        return false;
    if (missing)
        return true;
    entries.append(SplitListLines(DecodeWindows1252(bytes)));
    return true;
}

bool WriteAnsiList(const QString &path, const QStringList &entries, QString *error)
{
    QByteArray bytes;
    for (const QString &entry : entries) {
        bytes += EncodeWindows1252(entry);
        bytes += "\r\n";
    }
    return WriteFileSafely(path, bytes, error);
}

bool IsCommentOrEmpty(const QString &line)
{
    qsizetype i = 0;
    while (i < line.size() && line.at(i).unicode() < 0x21)
        ++i;
    // The size is tested first, because at(i) must not be called at the end of the line.
    return i == line.size() || line.at(i) == QLatin1Char(';');
}

} // namespace folivo
