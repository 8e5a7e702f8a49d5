// The notes list on large stacks, through the real main window (offscreen):
// FillNotesList of 100,000 and 1,000,000 notes with the filter off and on,
// opening a 100,000-note stack until the first title is painted, and the memory
// the list takes per row beyond the notes themselves.
#include "BenchData.h"

#include "notes/ui/NotesListCommands.h"
#include "store/StackFile.h"
#include "support/MainWindowHarness.h"

#include <benchmark/benchmark.h>

#include <QListView>
#include <QScrollBar>

#include <malloc.h>

using namespace folivo;
using namespace folivo::test;

namespace {

QStringList generatedNotes(int n)
{
    QStringList notes;
    notes.reserve(n);
    for (int i = 0; i < n; ++i)
        notes << QStringLiteral("Note %1 about the garden and the budget\x7Fsecond line of note %1\x7F").arg(i);
    return notes;
}

// One main window for the whole run, started once.
MainWindowHarness &harness()
{
    static MainWindowHarness *h = [] {
        auto *made = new MainWindowHarness;
        made->notFirstRun();
        made->writeStack(QStringLiteral("Home"), {QStringLiteral("start")});
        made->start();
        return made;
    }();
    return *h;
}

void fill(benchmark::State &state, bool filtered)
{
    TForm1 &f = *harness().form;
    const int n = int(state.range(0));
    f.stack.load(generatedNotes(n));
    if (filtered) {
        // every other note flagged
        for (int i = 0; i < n; i += 2)
            f.stack.setFlag(i, true);
        f.filter.filterOn = true;
        f.filter.FilterText = QStringLiteral("garden");
    }
    for (auto _ : state) {
        f.notesListCommands->FillNotesList(n / 2);
        // the view lays out and paints the visible rows
        f.VST1->viewport()->repaint();
    }
    state.counters["rows"] = double(f.notesModel->rowCount());
    f.filter.filterOn = false;
    f.stack.load({});
    f.notesListCommands->FillNotesList(0);
}

void BM_FillNotesList(benchmark::State &state) { fill(state, false); }
void BM_FillNotesListFiltered(benchmark::State &state) { fill(state, true); }

// Heap taken by the filled list beyond the notes: the rows of the model and
// whatever the view keeps per row.
void BM_ListBytesPerRow(benchmark::State &state)
{
    TForm1 &f = *harness().form;
    const int n = int(state.range(0));
    f.stack.load(generatedNotes(n));
    f.notesModel->clear();
    f.VST1->viewport()->repaint();
    double perRow = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        f.notesListCommands->FillNotesList(0);
        f.VST1->viewport()->repaint();
        const size_t after = mallinfo2().uordblks;
        perRow = double(qint64(after) - qint64(before)) / n;
        state.PauseTiming();
        f.notesModel->clear();
        f.VST1->viewport()->repaint();
        state.ResumeTiming();
    }
    state.counters["bytes_per_row"] = perRow;
    f.stack.load({});
    f.notesListCommands->FillNotesList(0);
}

// OpenStack of a generated 100,000-note stack until the list has painted its
// first title.
void BM_OpenStackUntilPainted(benchmark::State &state)
{
    const QString path = bench::firstStack(bench::stacksFolder(1, 100000));
    if (path.isEmpty()) {
        state.SkipWithError("no generated stack of 100,000 notes");
        return;
    }
    MainWindowHarness &h = harness();
    TForm1 &f = *h.form;
    const QString copy = h.data() + QStringLiteral("Big.fvs");
    QFile::remove(copy);
    QFile::copy(path, copy);
    for (auto _ : state) {
        f.stackCommands->OpenStack(copy, -1);
        f.VST1->viewport()->repaint();
        state.PauseTiming();
        f.stackCommands->OpenStack(h.data() + QStringLiteral("Home.fvs"), -1);
        state.ResumeTiming();
    }
    state.counters["notes"] = 100000;
}

} // namespace

BENCHMARK(BM_FillNotesList)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillNotesListFiltered)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBytesPerRow)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenStackUntilPainted)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
