// Note operations on large stacks: sorting 100,000 notes by text, number and date,
// deleting duplicates of 100,000 notes, and a group delete of 50,000 listed notes
// (with the visits list brought in step).
#include "notes/LooseDate.h"
#include "notes/NoteOperations.h"
#include "notes/StackSort.h"
#include "store/LastVisits.h"
#include "store/StackFile.h"
#include "store/StackState.h"

#include <QCoreApplication>
#include <QDate>

#include <benchmark/benchmark.h>

#include <random>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {

// Notes like a user's: a title of a few words, some with a bookmark, a price after
// "#" and a date after "**", and a body of one to four lines.
QStringList makeNotes(int count, int duplicateEvery = 0)
{
    static const char *words[] = {"apple", "Pear", "meeting", "call", "Invoice", "report", "garden", "Train",
                                  "book", "letter", "Doctor", "project", "idea", "shopping", "Car", "holiday",
                                  "tax", "birthday", "recipe", "plan", "Müller", "Straße", "café", "zebra"};
    constexpr int kWords = int(std::size(words));
    // The constant seed gives the same notes on each run, so timings of separate runs are
    // comparable. Taking remainders of the raw generator output keeps that true across standard
    // libraries, which is not promised for the distribution classes.
    std::mt19937 random(4711);
    QStringList notes;
    notes.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The test i > 0 keeps the remainder by notes.size() from dividing by zero. With
        // duplicateEvery = 10, note 10 repeats one of notes 0 to 9, and about half of the copies
        // are upper-cased, so they differ from their source in case. A copy may itself be picked
        // as the source of a later one.
        if (duplicateEvery > 0 && i > 0 && i % duplicateEvery == 0) {
            QString copy = notes.at(int(random() % notes.size()));
            if (random() % 2)
                copy = copy.toUpper();
            notes << copy;
            continue;
        }
        QString note;
        if (random() % 10 == 0)
            note += u'+';
        const int titleWords = 2 + int(random() % 5);
        for (int w = 0; w < titleWords; ++w) {
            if (w)
                note += u' ';
            note += QString::fromUtf8(words[random() % kWords]);
        }
        // The index makes each generated title unique, so only the copies made above repeat
        // another note.
        note += u" %1"_s.arg(i);
        const int lines = 1 + int(random() % 4);
        for (int l = 0; l < lines; ++l) {
            note += kNoteBreak;
            for (int w = 0; w < 6; ++w) {
                note += QString::fromUtf8(words[random() % kWords]);
                note += u' ';
            }
        }
        // The values 42, 7, 3, 9 and 15 give "#42.7 **03.09.2025". Days stop at 28 so that the
        // date exists in any month, and the zero padding fits the dd.mm.yyyy pattern given to
        // kReadDate.
        note += u"#%1.%2 **%3.%4.20%5"_s.arg(random() % 10000)
                    .arg(random() % 100)
                    .arg(1 + random() % 28, 2, 10, QLatin1Char('0'))
                    .arg(1 + random() % 12, 2, 10, QLatin1Char('0'))
                    .arg(10 + random() % 20);
        note += kNoteBreak;
        notes << note;
    }
    return notes;
}

const QStringList &notes100k()
{
    static const QStringList notes = makeNotes(100000);
    return notes;
}

// A fixed date is passed instead of the current one, so the result does not depend on the day of
// the run.
const LooseDateReader kReadDate = [](const QString &text, bool fill) {
    return ParseLooseDate(text, fill, u"dd.mm.yyyy"_s, QDate(2026, 12, 16));
};

void sortBy(benchmark::State &state, KeyKind kind, const QString &symbol)
{
    SortOptions options;
    options.kind = kind;
    options.symbol = symbol;
    // Text is sorted ascending, numbers and dates descending.
    options.ascending = kind == KeyKind::Alphanumeric;
    for (auto _ : state) {
        state.PauseTiming();
        StackState stack;
        // SortStack works in place, so each pass loads the unsorted notes again; otherwise later
        // passes would time the sorting of sorted notes. The first call of notes100k also falls
        // into this paused part, which keeps the generation out of the figure.
        stack.load(notes100k());
        state.ResumeTiming();
        SortStack(stack, options, kReadDate);
        benchmark::DoNotOptimize(stack.NoteLines.constFirst());
    }
}

void BM_Sort100k_Text(benchmark::State &state) { sortBy(state, KeyKind::Alphanumeric, {}); }
void BM_Sort100k_NumberAfterHash(benchmark::State &state) { sortBy(state, KeyKind::Numeric, u"#"_s); }
void BM_Sort100k_DateAfterAlarm(benchmark::State &state) { sortBy(state, KeyKind::Date, u"**"_s); }

void BM_DeleteDuplicates100k(benchmark::State &state)
{
    // Static because the library may call this function several times while it settles the
    // iteration count. Indexes 10, 20 and so on to 99990 are copies, 9,999 in all.
    static const QStringList notes = makeNotes(100000, 10); // every tenth note repeats another
    int removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StackState stack;
        stack.load(notes);
        state.ResumeTiming();
        removed = DeleteDuplicates(stack);
        benchmark::DoNotOptimize(stack.NoteLines.constFirst());
    }
    state.counters["removed"] = removed;
}

void BM_GroupDelete50kOf100k(benchmark::State &state)
{
    QList<int> listed;
    for (int i = 0; i < 100000; i += 2)
        listed << i; // every other note is in the filter
    for (auto _ : state) {
        state.PauseTiming();
        StackState stack;
        stack.load(notes100k());
        for (int i : listed)
            stack.setFlag(i, true);
        LastVisits visits(30);
        // The visits point to notes 0, 3333, 6666 and so on up to 96657. Those with an even v are
        // on deleted notes, the others on notes that stay but move up: note 3333 has 1,667 listed
        // notes before it and ends at 1666.
        for (int v = 0; v < 30; ++v)
            visits.pushFront(u"Home"_s, v * 3333, u"t"_s);
        state.ResumeTiming();
        // The deletion comes first because its returned change is what ApplyToVisits needs; both
        // are timed together.
        const NoteIndexChange change = DeleteNotes(stack, listed);
        ApplyToVisits(visits, u"Home"_s, change);
        benchmark::DoNotOptimize(stack.NoteLines.size());
    }
}

} // namespace

BENCHMARK(BM_Sort100k_Text)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sort100k_NumberAfterHash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sort100k_DateAfterAlarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteDuplicates100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupDelete50kOf100k)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
