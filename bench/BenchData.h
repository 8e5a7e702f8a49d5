#pragma once
// Generated data for the benchmarks: make-stacks writes the folders once into
// $FOLIVO_BENCH_DATA (default /tmp/folivo-bench) and later runs reuse them.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <cstdio>

namespace folivo::bench {

inline QString benchRoot()
{
    const QString root = qEnvironmentVariableIsSet("FOLIVO_BENCH_DATA") ? qEnvironmentVariable("FOLIVO_BENCH_DATA")
                                                                         : QStringLiteral("/tmp/folivo-bench");
    QDir().mkpath(root);
    return root;
}

// A folder with `stacks` stacks of `notes` notes each, made by make-stacks.
inline QString stacksFolder(int stacks, int notes)
{
    const QString folder = benchRoot() + QStringLiteral("/s%1-n%2").arg(stacks).arg(notes);
    if (!QFileInfo::exists(folder + QStringLiteral("/Stacks.fvl"))) {
        const QString tool = QStringLiteral(FOLIVO_MAKE_STACKS);
        std::fprintf(stderr, "generating %s with make-stacks ...\n", qPrintable(folder));
        const int rc = QProcess::execute(QStringLiteral("python3"),
                                         {tool, folder, QStringLiteral("--stacks"), QString::number(stacks),
                                          QStringLiteral("--notes"), QString::number(notes)});
        if (rc != 0)
            std::fprintf(stderr, "make-stacks failed (%d)\n", rc);
    }
    return folder + QLatin1Char('/');
}

// The first stack file of such a folder.
inline QString firstStack(const QString &folder)
{
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.fvs")}, QDir::Files, QDir::Name);
    return files.isEmpty() ? QString() : folder + files.constFirst();
}

// A field of /proc/self/status in kB: "VmRSS:" (resident now), "VmHWM:" (peak).
inline long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key(field);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

inline long residentKilobytes() { return statusKilobytes("VmRSS:"); }
// The peak resident memory of this process: the figure to quote for "what does
// X cost in memory", measured in a process that does only X (the resident
// figure now misses what was freed, and what the allocator keeps is not X's).
inline long peakResidentKilobytes() { return statusKilobytes("VmHWM:"); }

} // namespace folivo::bench
