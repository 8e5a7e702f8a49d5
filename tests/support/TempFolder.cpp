/*
 * Reads, writes and builds test files as raw bytes without any text conversion, so that line ends
 * and the byte order mark can be compared exactly.
 */
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace folivo::test {

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

QByteArray stackBytes(const QStringList &notes)
{
    QByteArray out("\xFF\xFE", 2);
    for (const QString &note : notes) {
        const QString line = note + QStringLiteral("\r\n");
        // size() counts units of two bytes: "a" with CR LF is 3 units, 6 bytes.
        out.append(reinterpret_cast<const char *>(line.utf16()), line.size() * 2);
    }
    return out;
}

TempFolder::TempFolder() : m_path(m_dir.path() + QLatin1Char('/')) {}

} // namespace folivo::test
