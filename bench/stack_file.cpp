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
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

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

// A copy of the generated stack in the temporary folder: opening a stack
// locks it, and the generated data must stay as it was found.
QString copyOfStack100k(const test::TempFolder &home)
{
    const QString copy = home.file(QStringLiteral("Big.fvs"));
    QFile::copy(stack100k(), copy);
    return copy;
}

// OpenStack on the real main window.
void OpenStackInWindow(benchmark::State &state)
{
    test::TempFolder home;
    const QString path = copyOfStack100k(home);
    WriteStackFile(home.file(QStringLiteral("Empty.fvs")), {});
    qputenv("FOLIVO_HOME", home.path().toUtf8());
    test::writeBytes(home.file(QStringLiteral("Folivo.ini")), QByteArray());
    test::ScriptedDialogs dialogs;
    FakePlatform platform;
    SystemClock clock;
    TForm1 form({&platform, &clock, {}});
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        form.stackCommands->OpenStack(path, -1);
        QApplication::processEvents();
    }
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
    form.stackCommands->OpenStack(home.file(QStringLiteral("Empty.fvs")), -1); // lets go of the lock
}
BENCHMARK(OpenStackInWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// What an open stack costs in memory: the peak resident memory of a process
// that only starts the window and opens the stack (this program, started with
// --open-only), less that of one that opens an empty stack.
long peakOfOpenOnly(const QString &stack)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open-only"), stack});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return -1;
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed().toLong();
}

void OpenStackPeakMemory(benchmark::State &state)
{
    test::TempFolder home;
    const QString path = copyOfStack100k(home);
    const QString empty = home.file(QStringLiteral("Empty.fvs"));
    WriteStackFile(empty, {});
    long withEmpty = 0, withStack = 0;
    for (auto _ : state) {
        withEmpty = peakOfOpenOnly(empty);
        withStack = peakOfOpenOnly(path);
    }
    if (withEmpty < 0 || withStack < 0) {
        state.SkipWithError("the measuring process failed");
        return;
    }
    const double file = double(QFileInfo(path).size());
    state.counters["file_MB"] = file / 1e6;
    state.counters["peak_empty_MB"] = double(withEmpty) / 1000.0;
    state.counters["peak_stack_MB"] = double(withStack) / 1000.0;
    state.counters["memory_x_file"] = double(withStack - withEmpty) * 1000.0 / file;
}
BENCHMARK(OpenStackPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// --open-only STACK: start the window, open the stack, print the peak resident kB.
int openOnly(const QString &stack)
{
    test::TempFolder home;
    qputenv("FOLIVO_HOME", home.path().toUtf8());
    test::writeBytes(home.file(QStringLiteral("Folivo.ini")), QByteArray());
    test::ScriptedDialogs dialogs;
    FakePlatform platform;
    SystemClock clock;
    TForm1 form({&platform, &clock, {}});
    form.show();
    QApplication::processEvents();
    if (!form.stackCommands->OpenStack(stack, -1))
        return 1;
    QApplication::processEvents();
    std::printf("%ld\n", bench::peakResidentKilobytes());
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--open-only") == 0)
        return openOnly(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
