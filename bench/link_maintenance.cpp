// Link maintenance on large data: "Check file links" over a stack of 100,000
// file links (99% to existing files in 100 folders, 1% gone), as logic and
// through the real main window, against the floor of one look at every linked
// path; and "Read file links" of a folder of 50,000 files into an empty stack.
// Run several repetitions and read the medians, e.g.
//   bench_link_maintenance --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "links/LinkMaintenance.h"
#include "links/ui/LinkMaintenanceCommands.h"
#include "support/MainWindowHarness.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>

using namespace folivo;
using namespace folivo::test;

namespace {

const QString kDel = QString(QChar(0x7F));

// 100 folders of 100 files each, made once.
const TempFolder &linkedFiles()
{
    static TempFolder *folder = [] {
        auto *made = new TempFolder;
        for (int d = 0; d < 100; ++d) {
            const QString dir = made->file(QStringLiteral("Folder %1/").arg(d));
            QDir().mkpath(dir);
            for (int i = 0; i < 100; ++i)
                writeBytes(dir + QStringLiteral("file %1.txt").arg(i), "x");
        }
        return made;
    }();
    return *folder;
}

QStringList notesWithLinks(int n)
{
    const QString root = linkedFiles().path();
    QStringList notes;
    notes.reserve(n);
    for (int i = 0; i < n; ++i) {
        // every hundredth link names a file that is not there
        const QString name = i % 100 == 99 ? QStringLiteral("gone %1.txt").arg(i) : QStringLiteral("file %1.txt").arg(i % 100);
        const QString path = root + QStringLiteral("Folder %1/").arg((i / 100) % 100) + name;
        notes << QStringLiteral("Note %1 about a file").arg(i) + kDel + QStringLiteral("see file:")
                     + QString(path).replace(QLatin1Char(' '), QChar(0xB0)) + QStringLiteral(" here") + kDel;
    }
    return notes;
}

LinkFolders someFolders()
{
    return LinkFolders{QStringLiteral("/opt/F/Data/"), QStringLiteral("/opt/F/Files/"),
                       QStringLiteral("/opt/F/Data/Backup/"), QStringLiteral("/opt/F/"), QStringLiteral("/")};
}

// The floor: one look at the disk for every linked path.
void BM_StatEveryLinkedPath(benchmark::State &state)
{
    const QStringList notes = notesWithLinks(int(state.range(0)));
    QStringList paths;
    for (const QString &n : notes) {
        const qsizetype at = n.indexOf(QStringLiteral("file:")) + 5;
        paths << n.mid(at, n.indexOf(QLatin1Char(' '), at) - at).replace(QChar(0xB0), QLatin1Char(' '));
    }
    for (auto _ : state) {
        int found = 0;
        for (const QString &p : std::as_const(paths))
            found += QFileInfo::exists(p) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}

void BM_MarkInvalidFileLinks(benchmark::State &state)
{
    const QStringList notes = notesWithLinks(int(state.range(0)));
    int marked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QStringList lines = notes;
        state.ResumeTiming();
        marked = MarkInvalidFileLinksInStack(lines, false, someFolders(), LinkMarkers());
    }
    if (marked != int(state.range(0)) / 100)
        state.SkipWithError("wrong number of marks");
    state.counters["links"] = double(state.range(0));
}

MainWindowHarness &harness()
{
    static MainWindowHarness *h = [] {
        auto *made = new MainWindowHarness;
        made->notFirstRun();
        made->writeStack(QStringLiteral("Home"), {QStringLiteral("start") + kDel});
        made->start();
        return made;
    }();
    return *h;
}

// "Check file links" as the user runs it: questions answered, links marked,
// the list refilled and the marked notes searched.
void BM_CheckFileLinksInTheWindow(benchmark::State &state)
{
    MainWindowHarness &h = harness();
    TForm1 &f = *h.form;
    const QStringList notes = notesWithLinks(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        f.stack.load(notes);
        f.notesList().FillNotesList(0);
        h.dialogs.clear();
        h.dialogs.answer(QStringLiteral("2"));
        h.dialogs.answer(QStringLiteral("1"));
        state.ResumeTiming();
        f.trigger(QStringLiteral("miCheckFileLinks"));
    }
    if (h.dialogs.lastText() != QStringLiteral("%1  invalid file links were marked.").arg(state.range(0) / 100))
        state.SkipWithError(qPrintable(h.dialogs.lastText()));
}

// "Read file links" of one folder of n files into an empty stack.
void BM_ReadFolderInTheWindow(benchmark::State &state)
{
    static TempFolder *many = nullptr;
    const int n = int(state.range(0));
    if (!many) {
        many = new TempFolder;
        for (int i = 0; i < n; ++i)
            writeBytes(many->file(QStringLiteral("photo %1.jpg").arg(i)), "x");
    }
    MainWindowHarness &h = harness();
    TForm1 &f = *h.form;
    for (auto _ : state) {
        state.PauseTiming();
        f.stack.load({});
        f.notesList().FillNotesList(0);
        h.dialogs.clear();
        h.dialogs.chooseFolder(many->path());
        h.dialogs.answer(QStringLiteral("2"));
        h.dialogs.answer(QString());
        state.ResumeTiming();
        f.trigger(QStringLiteral("Readfolder1"));
    }
    if (f.stack.count() != n)
        state.SkipWithError("not every file was read");
}

} // namespace

BENCHMARK(BM_StatEveryLinkedPath)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkInvalidFileLinks)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckFileLinksInTheWindow)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadFolderInTheWindow)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
