// Reading, writing and opening a generated 100,000-note stack (about 55 MB).
#include "BenchData.h"

#include "store/ui/StackCommands.h"
#include "app/ui/TForm1.h"
#include "platform/FakePlatform.h"
#include "store/StackFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace folivo;

namespace {

QString stack100k() { return bench::firstStack(bench::stacksFolder(1, 100000)); }

void ReadAndSplit(benchmark::State &state)
{
    const QString path = stack100k();
    qint64 notes = 0;
    for (auto _ : state) {
        QStringList lines;
        ReadStackFile(path, lines);
        notes = lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["notes"] = double(notes);
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(ReadAndSplit)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void WriteInto(benchmark::State &state, const QString &folder)
{
    QStringList lines;
    ReadStackFile(stack100k(), lines);
    QTemporaryDir dir(folder + QStringLiteral("/bench-write-XXXXXX"));
    const QString target = dir.filePath(QStringLiteral("Out.fvs"));
    for (auto _ : state) {
        if (!WriteStackFile(target, lines)) {
            state.SkipWithError("the write failed");
            break;
        }
    }
}

// A save as the user meets it: on the disk of the temporary folder, with the
// flush to disk that every save waits for.
void Write(benchmark::State &state) { WriteInto(state, QDir::tempPath()); }
BENCHMARK(Write)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same save into a memory file system, where the flush costs nothing: what
// the program itself spends, apart from the disk.
void WriteWithoutDisk(benchmark::State &state)
{
    if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    WriteInto(state, QStringLiteral("/dev/shm"));
}
BENCHMARK(WriteWithoutDisk)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// OpenStack on the real main window, and what the open stack costs in memory.
void OpenStackInWindow(benchmark::State &state)
{
    const QString path = stack100k();
    test::TempFolder home;
    qputenv("FOLIVO_HOME", home.path().toUtf8());
    test::writeBytes(home.file(QStringLiteral("Folivo.ini")), QByteArray());
    test::ScriptedDialogs dialogs;
    FakePlatform platform;
    SystemClock clock;
    TForm1 form({&platform, &clock, {}});
    form.show();
    QApplication::processEvents();
    // The memory of one open stack; the timed opens below read the next copy
    // before they let go of the last, so they would count it twice.
    const long before = bench::residentKilobytes();
    form.stackCommands->OpenStack(path, -1);
    QApplication::processEvents();
    const long after = bench::residentKilobytes();
    for (auto _ : state) {
        form.stackCommands->OpenStack(path, -1);
        QApplication::processEvents();
    }
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
    state.counters["open_stack_MB"] = double(after - before) / 1000.0;
    state.counters["memory_x_file"] = double(after - before) * 1000.0 / double(QFileInfo(path).size());
}
BENCHMARK(OpenStackInWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
