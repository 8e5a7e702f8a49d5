/*
 * Turns the batch list's bytes into lines and back. Reading decodes the whole file first and then
 * splits it; writing ends each line, the last included, with CR LF.
 */
#include "lists/BatchListFile.h"
#include "lists/ListFile.h"

#include "store/StackFile.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace folivo {

QString DecodeBatchList(QByteArray bytes)
{
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    if (marked)
        bytes.remove(0, 3);
    // Plain ASCII without a mark reads the same in both encodings, so it needs no UTF-8 check.
    const bool ascii = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii || marked) {
        // byte runs that are valid UTF-8 hardly ever mean Windows-1252 text
        QStringDecoder decoder(QStringDecoder::Utf8);
        // One bad sequence decides for the whole text: E9 followed by a space is an error in
        // UTF-8, but "é " in Windows-1252.
        QString text = decoder(bytes);
        if (!decoder.hasError())
            return text;
    }
    return DecodeWindows1252(bytes);
}

bool ReadBatchList(const QString &path, QStringList &lines, QString *error)
{
    lines.clear();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = u"Cannot open file \"%1\". %2"_s.arg(path, file.errorString());
        return false;
    }
    lines = SplitListLines(DecodeBatchList(file.readAll()));
    return true;
}

bool WriteBatchList(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return WriteFileSafely(path, bytes, error);
}

} // namespace folivo
