#pragma once
// Small file helpers for tests: a temporary folder, whole-file bytes in and out.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace folivo::test {

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// UTF-16LE with mark, each note followed by CR LF: a stack file as the program writes it.
QByteArray stackBytes(const QStringList &notes);

class TempFolder {
public:
    TempFolder();
    // The folder, ending in "/".
    QString path() const { return m_path; }
    QString file(const QString &name) const { return m_path + name; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace folivo::test
