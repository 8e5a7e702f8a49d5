// The editor's text commands on a note of 100,000 lines, through the real main
// window (offscreen): "Sort lines" over all of them and "Sum numbers" of all the
// lines above the caret, each including the change of the editor's text. The
// reference is loading the same note into the editor. Also "Join lines" over a
// note of 5 MB. Run with --benchmark_repetitions to get medians.
#include "editor/TextEdits.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "support/MainWindowHarness.h"

#include <benchmark/benchmark.h>

#include <QTextCursor>

#include <random>

using namespace folivo;
using namespace folivo::test;

namespace {

// Lines like a list of expenses: a word, an amount with two decimals.
QString expenseLines(int n)
{
    static const char *const words[] = {"Rent", "food", "Train", "books", "Café", "garden", "Tax", "gift"};
    std::mt19937 random(4711);
    QString text;
    text.reserve(qsizetype(n) * 24);
    for (int i = 0; i < n; ++i) {
        text += QString::fromUtf8(words[random() % 8]);
        text += QStringLiteral(" %1.%2\n").arg(random() % 100000).arg(random() % 100, 2, 10, QLatin1Char('0'));
    }
    return text;
}

MainWindowHarness &harness()
{
    static MainWindowHarness *h = [] {
        auto *made = new MainWindowHarness;
        made->notFirstRun();
        made->writeStack(QStringLiteral("Home"), {QStringLiteral("start")});
        made->start();
        made->form->activateWindow();
        QApplication::processEvents();
        return made;
    }();
    return *h;
}

// The editor with the text, focused.
TTnTRichEditURL *editorWith(const QString &text)
{
    TForm1 &f = *harness().form;
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    QApplication::setActiveWindow(&f);
    e->setFocus();
    e->setText(text);
    QApplication::processEvents();
    return e;
}

void BM_LoadNoteReference(benchmark::State &state)
{
    const QString text = expenseLines(int(state.range(0)));
    for (auto _ : state) {
        editorWith(text);
        state.PauseTiming();
        editorWith(QString());
        state.ResumeTiming();
    }
}

void BM_SortLines(benchmark::State &state)
{
    MainWindowHarness &h = harness();
    const QString text = expenseLines(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        TTnTRichEditURL *e = editorWith(text);
        e->selectAll();
        h.dialogs.answer(QStringLiteral("1"));
        state.ResumeTiming();
        h.form->trigger(QStringLiteral("miSortLines"));
    }
}

void BM_SumNumbers(benchmark::State &state)
{
    MainWindowHarness &h = harness();
    const QString text = expenseLines(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        TTnTRichEditURL *e = editorWith(text);
        QTextCursor c = e->textCursor();
        c.movePosition(QTextCursor::End);
        e->setTextCursor(c);
        h.dialogs.answer(QStringLiteral("1"));
        state.ResumeTiming();
        h.form->trigger(QStringLiteral("miSumme"));
    }
}

void BM_JoinLines5MB(benchmark::State &state)
{
    MainWindowHarness &h = harness();
    const QString text = expenseLines(5 * 1024 * 1024 / 2 / 14); // about 5 MB of UTF-16
    for (auto _ : state) {
        state.PauseTiming();
        TTnTRichEditURL *e = editorWith(text);
        e->selectAll();
        state.ResumeTiming();
        h.form->trigger(QStringLiteral("miJoinlines1"));
        // the joined line is laid out and painted
        e->viewport()->repaint();
    }
    state.counters["chars"] = double(text.size());
}

// The parts of "Sort lines": the sort of the text alone, and the change of the
// editor's text alone.
void BM_SortTextOnly(benchmark::State &state)
{
    const QString text = expenseLines(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SortedLines(text, true));
}

void BM_ReplaceAllText(benchmark::State &state)
{
    const QString text = expenseLines(int(state.range(0)));
    const QString sorted = SortedLines(text, true);
    for (auto _ : state) {
        state.PauseTiming();
        TTnTRichEditURL *e = editorWith(text);
        QTextCursor c(e->document());
        c.select(QTextCursor::Document);
        state.ResumeTiming();
        c.beginEditBlock();
        c.insertText(sorted);
        c.endEditBlock();
    }
}

} // namespace

BENCHMARK(BM_SortTextOnly)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAllText)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadNoteReference)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortLines)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SumNumbers)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinLines5MB)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
