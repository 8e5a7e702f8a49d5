// Tags and alarms on large stacks: the Group add of a tag to 10,000 listed notes
// through the real main window (question answered, notes changed, list refilled),
// the same on the note lines alone, and the alarm filter and alarm count.
#include "notes/ui/MarksCommands.h"
#include "notes/ui/NotesListCommands.h"
#include "notes/ui/TagsCommands.h"
#include "notes/Marks.h"
#include "notes/Tags.h"
#include "support/MainWindowHarness.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QTreeWidget>

using namespace folivo;
using namespace folivo::test;

namespace {

QStringList generatedNotes(int n)
{
    QStringList notes;
    notes.reserve(n);
    for (int i = 0; i < n; ++i) {
        // one note in four has no tag area, one in three an alarm mark
        const QString area = i % 4 == 0 ? QString() : QStringLiteral(" |work|home|");
        const QString alarm = i % 3 == 0 ? QStringLiteral(" **%1.12.2026").arg(1 + i % 28) : QString();
        notes << QStringLiteral("Note %1 about the garden%2%3\x7Fsecond line of note %1\x7F").arg(i).arg(area, alarm);
    }
    return notes;
}

MainWindowHarness &harness()
{
    static MainWindowHarness *h = [] {
        auto *made = new MainWindowHarness;
        made->notFirstRun();
        writeBytes(made->data() + QStringLiteral("Tags.fvl"), stackBytes({QStringLiteral("new\x7F")}));
        made->writeStack(QStringLiteral("Home"), {QStringLiteral("start |x|\x7F")});
        made->start();
        return made;
    }();
    return *h;
}

// "Tag" with the Group option on: every listed note gets the tag.
void BM_GroupAddTag(benchmark::State &state)
{
    MainWindowHarness &h = harness();
    TForm1 &f = *h.form;
    const int n = int(state.range(0));
    const QStringList notes = generatedNotes(n);
    for (auto _ : state) {
        state.PauseTiming();
        f.stack.load(notes);
        f.notesListCommands->FillNotesList(1);
        f.tagsCommands->selectRow(f.tagsCommands->FindTagRow(QStringLiteral("new")));
        f.trigger(QStringLiteral("miGruppe"));
        h.dialogs.answer(QStringLiteral("1"));
        state.ResumeTiming();
        f.trigger(QStringLiteral("dummy6"));
    }
    if (!f.stack.NoteLines.at(1).contains(QStringLiteral(" |new|work|")))
        state.SkipWithError("the tag was not added");
    state.counters["notes"] = n;
}

// The same change on the note lines alone.
void BM_AddTagToLines(benchmark::State &state)
{
    const QStringList notes = generatedNotes(int(state.range(0)));
    const QString tag = QStringLiteral("|");
    const QString name = QStringLiteral("new");
    for (auto _ : state) {
        QStringList lines = notes;
        int changed = 0;
        for (QString &line : lines)
            changed += AddTag(line, name, tag) ? 1 : 0;
        benchmark::DoNotOptimize(changed);
    }
}

// The alarm filter ("Alarm") of the open stack, list refilled.
void BM_AlarmFilter(benchmark::State &state)
{
    TForm1 &f = *harness().form;
    f.stack.load(generatedNotes(int(state.range(0))));
    f.notesListCommands->FillNotesList(0);
    for (auto _ : state) {
        f.trigger(QStringLiteral("miAlarm"));
        state.PauseTiming();
        f.trigger(QStringLiteral("miAlarm")); // off again
        state.ResumeTiming();
    }
}

// The count of due notes of one stack, as the global alarm makes it.
void BM_CountDue(benchmark::State &state)
{
    const QStringList notes = generatedNotes(int(state.range(0)));
    const MarkSettings marks;
    const QDate today(2026, 12, 16);
    for (auto _ : state)
        benchmark::DoNotOptimize(CountDue(notes, marks, today));
}

} // namespace

BENCHMARK(BM_GroupAddTag)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddTagToLines)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlarmFilter)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountDue)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
