// The global search from the command line, for comparing it with other tools:
//   global_search_cli FOLDER TERM [TERM...] [--repeat N]
// Searches every "*.fvs" of FOLDER for the notes that contain every term and
// prints the total of hits and the time of the first search (files read from
// disk) and of the repeated ones (texts kept in memory).
#include "notes/GlobalSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

using namespace folivo;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int repeat = 3;
    const qsizetype r = args.indexOf(QStringLiteral("--repeat"));
    if (r >= 0 && r + 1 < args.size()) {
        repeat = args.at(r + 1).toInt();
        args.remove(r, 2);
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: global_search_cli FOLDER TERM [TERM...] [--repeat N]\n");
        return 2;
    }
    QString folder = args.takeFirst();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QStringList names;
    for (const QString &file : QDir(folder).entryList({QStringLiteral("*.fvs")}, QDir::Files, QDir::Name))
        names << file.chopped(4);

    GlobalSearchEngine engine;
    const auto run = [&](const char *label) {
        QElapsedTimer timer;
        timer.start();
        const QList<GlobalStackCount> counts = engine.count(folder, names, args);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        qint64 hits = 0, notes = 0;
        for (const GlobalStackCount &c : counts) {
            hits += c.hits;
            notes += c.notes;
        }
        std::printf("%s: %.1f ms, %lld stacks, %lld of %lld notes, %d files read\n", label, ms,
                    static_cast<long long>(counts.size()), static_cast<long long>(hits),
                    static_cast<long long>(notes), engine.filesRead());
        return ms;
    };
    run("first");
    double best = 1e300;
    for (int i = 0; i < repeat; ++i)
        best = std::min(best, run("repeated"));
    if (repeat > 0)
        std::printf("repeated best: %.1f ms\n", best);
    return 0;
}
