// The global search from the command line, for comparing it with other tools:
//   global_search_cli FOLDER TERM [TERM...] [--repeat N] [--check]
// Searches every "*.fvs" of FOLDER for the notes that contain every term and
// prints the total of hits and the time of the first search (searched in the
// files) and of the repeated ones (the copies kept in memory). With --check,
// the counts of each stack are compared with lower-casing every note read by
// the stack reader.
#include "notes/GlobalSearch.h"
#include "notes/LowerCase.h"
#include "notes/SearchText.h"
#include "store/StackFile.h"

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
    const bool check = args.removeAll(QStringLiteral("--check")) > 0;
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
    QList<GlobalStackCount> firstCounts;
    const auto run = [&](const char *label) {
        QElapsedTimer timer;
        timer.start();
        const QList<GlobalStackCount> counts = engine.count(folder, names, args);
        if (firstCounts.isEmpty())
            firstCounts = counts;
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
    if (check) {
        QStringList terms;
        for (const QString &t : std::as_const(args))
            terms << LowerCaseText(t);
        int same = 0;
        for (const GlobalStackCount &c : std::as_const(firstCounts)) {
            QStringList notes;
            ReadStackFile(folder + c.name + QStringLiteral(".fvs"), notes);
            int hits = 0;
            for (const QString &note : std::as_const(notes)) {
                const QString lower = LowerCaseText(note);
                bool all = true;
                for (const QString &t : std::as_const(terms))
                    all = all && ContainsTerm(lower, t);
                hits += all;
            }
            if (hits == c.hits && notes.size() == c.notes)
                ++same;
            else
                std::printf("check: stack %s: %d of %d notes, lower-casing every note gives %d of %lld\n",
                            qPrintable(c.name), c.hits, c.notes, hits, static_cast<long long>(notes.size()));
        }
        std::printf("check: %d of %lld stacks have the hits of lower-casing every note\n", same,
                    static_cast<long long>(firstCounts.size()));
    }
    double best = 1e300;
    for (int i = 0; i < repeat; ++i)
        best = std::min(best, run("repeated"));
    if (repeat > 0)
        std::printf("repeated best: %.1f ms\n", best);
    return 0;
}
