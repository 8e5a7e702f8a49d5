// Search of the open stack on a generated stack of 100,000 notes (about 55 MB,
// made once by make-stacks into $FOLIVO_BENCH_DATA, see BenchData.h).
// "first" includes making the lower-cased copy of every note (the first search
// after opening the stack); "open" is every later search.
#include "BenchData.h"

#include "notes/LowerCase.h"
#include "notes/SearchEngine.h"
#include "store/StackFile.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

using namespace folivo;

namespace {

const QStringList &stackNotes()
{
    // Read once and shared by all searches here. Without a stack file firstStack returns an empty
    // path, which is left to haveStack to notice by the number of notes.
    static const QStringList notes = [] {
        QStringList out;
        ReadStackFile(bench::firstStack(bench::stacksFolder(1, 100000)), out);
        return out;
    }();
    return notes;
}

// Has to be called before the timing loop, and the caller must return on false, since the error is
// already recorded in state. The limit of 1000 only tells a loaded stack from a missing one; it
// does not check for the full 100,000 notes.
bool haveStack(benchmark::State &state)
{
    if (stackNotes().size() < 1000) {
        state.SkipWithError("no generated stack of 100,000 notes");
        return false;
    }
    return true;
}

// The terms are in lower case, and the last four contain non-ASCII letters.
QStringList twentyTerms()
{
    // words of the generated notes; the later ones rarely meet the earlier ones
    return {QStringLiteral("apple"),   QStringLiteral("garden"),  QStringLiteral("meeting"),  QStringLiteral("invoice"),
            QStringLiteral("project"), QStringLiteral("letter"),  QStringLiteral("holiday"),  QStringLiteral("doctor"),
            QStringLiteral("recipe"),  QStringLiteral("music"),   QStringLiteral("concert"),  QStringLiteral("train"),
            QStringLiteral("ticket"),  QStringLiteral("report"),  QStringLiteral("budget"),   QStringLiteral("contract"),
            QStringLiteral("zürich"),  QStringLiteral("straße"),  QStringLiteral("москва"),   QStringLiteral("café")};
}

void searchFirst(benchmark::State &state)
{
    if (!haveStack(state))
        return;
    const QStringList &notes = stackNotes();
    // One character per note, at the same index as in notes. The array is made once and carried
    // from pass to pass.
    QByteArray flags(notes.size(), '0');
    int hits = 0;
    for (auto _ : state) {
        // A new cache in each pass makes every search a first one. It is emptied while the clock
        // is stopped, so that freeing the copies does not count as search time.
        LowerCaseCache cache;
        hits = ApplySearchTerms(notes, flags, {QStringLiteral("garden")}, cache);
        state.PauseTiming();
        cache.clear();
        state.ResumeTiming();
    }
    state.counters["notes"] = double(notes.size());
    state.counters["hits"] = hits;
}

void searchOpen(benchmark::State &state, const QStringList &terms)
{
    if (!haveStack(state))
        return;
    const QStringList &notes = stackNotes();
    QByteArray flags(notes.size(), '0');
    LowerCaseCache cache;
    // Fills the cache before the loop, so the lower-casing that searchFirst includes stays out of
    // these times.
    cache.refresh(notes);
    int hits = 0;
    for (auto _ : state)
        hits = ApplySearchTerms(notes, flags, terms, cache);
    state.counters["notes"] = double(notes.size());
    state.counters["hits"] = hits;
}

void autoReduction(benchmark::State &state)
{
    if (!haveStack(state))
        return;
    const QStringList &notes = stackNotes();
    LowerCaseCache cache;
    cache.refresh(notes);
    // The term is "garden", a word of the generated notes, with three letters added. The result is
    // used nowhere else, so DoNotOptimize keeps the call from being dropped.
    for (auto _ : state)
        benchmark::DoNotOptimize(AutoReduceTerm(notes, QStringLiteral("gardenxyz"), cache));
}

} // namespace

// MeasureProcessCPUTime counts the CPU time of all threads of the process, not just the main one,
// and UseRealTime makes elapsed time decide the number of iterations.
BENCHMARK(searchFirst)->Name("search/one term, first time (lower-cases every note)")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(searchOpen, one, QStringList{QStringLiteral("garden")})
    ->Name("search/one term, stack open")
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
// The list holds a single string with a space in it, so this is one term and not two.
BENCHMARK_CAPTURE(searchOpen, rare, QStringList{QStringLiteral("smörgåsbord ärø")})
    ->Name("search/one rare term, stack open")
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(searchOpen, twenty, twentyTerms())->Name("search/20 AND terms, stack open")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(autoReduction)->Name("search/auto reduction gardenxyz")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
