#pragma once
// A program folder with a batch list, source files and target folders whose
// modification times the test sets, and the real Folcopy window over it.

#include "folcopy/ui/TForm1.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace folivo::test {

inline const QDateTime kOld(QDate(2020, 1, 1), QTime(10, 0), Qt::UTC);
inline const QDateTime kNew(QDate(2024, 6, 1), QTime(10, 0), Qt::UTC);

inline void setWriteTime(const QString &path, const QDateTime &time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

inline QDateTime writeTime(const QString &path)
{
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime).toUTC();
}

// Files in the folder whose names start with prefix (hidden ones included).
inline QStringList filesStartingWith(const QString &folder, const QString &prefix)
{
    QStringList found;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (name.startsWith(prefix))
            found.append(name);
    }
    return found;
}

class FolcopyTest : public ::testing::Test {
protected:
    QString programFolder() const { return temp.path(); }
    QString listPath() const { return temp.file(QStringLiteral("Folcopy.fvl")); }
    QString backupPath() const { return temp.file(QStringLiteral("Folcopy.bak")); }
    QString src(const QString &name) const { return temp.file(QStringLiteral("src/") + name); }
    QString dstFolder() const { return temp.file(QStringLiteral("dst/")); }
    QString dst(const QString &name) const { return dstFolder() + name; }

    // A source file with content and time.
    void source(const QString &path, const QByteArray &bytes, const QDateTime &time)
    {
        writeBytes(path, bytes);
        setWriteTime(path, time);
    }

    // The batch list as Folivo writes it: single-byte text with CR LF.
    void list(const QStringList &lines)
    {
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += line.toLatin1() + "\r\n";
        writeBytes(listPath(), bytes);
    }

    QString entry(const QString &source, const QString &folder) const { return source + QLatin1Char('|') + folder; }

    folcopy::TForm1 &openWindow()
    {
        window = std::make_unique<folcopy::TForm1>(programFolder());
        window->pause = [this](int ms) { pauses.append(ms); };
        window->show();
        return *window;
    }

    TempFolder temp;
    ScriptedDialogs dialogs;
    std::unique_ptr<folcopy::TForm1> window;
    QList<int> pauses;
};

} // namespace folivo::test
