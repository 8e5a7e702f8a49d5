// Export of a generated 100,000-note stack and import of a 50 MB data file,
// each beside the stack file step that does the same amount of work (the save
// of the same notes, the read of a stack file of the same size). The window
// benchmark runs the whole "Data file" import command on the real main window.
#include "BenchData.h"

#include "app/ui/TForm1.h"
#include "links/TextExchange.h"
#include "platform/FakePlatform.h"
#include "store/StackFile.h"
#include "store/ui/StackCommands.h"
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

const QStringList &notes100k()
{
    static const QStringList notes = [] {
        QStringList lines;
        ReadStackFile(stack100k(), lines);
        return lines;
    }();
    return notes;
}

// A data file of about 50 MB: lines of 100 characters with a few non-ASCII ones.
QString dataFile50MB()
{
    const QString path = bench::benchRoot() + QStringLiteral("/data-50MB.csv");
    if (!QFileInfo::exists(path)) {
        QByteArray bytes;
        bytes.reserve(51 * 1000 * 1000);
        for (int i = 0; bytes.size() < 50 * 1000 * 1000; ++i) {
            QByteArray line = "row;" + QByteArray::number(i) + ";M\xFCller;Stra\xDF" "e;";
            line += QByteArray(98 - line.size(), 'x');
            bytes += line + "\r\n";
        }
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    return path;
}

void Export(benchmark::State &state, ExportEncoding encoding)
{
    const QStringList &notes = notes100k();
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/bench-export-XXXXXX"));
    const QString target = dir.filePath(QStringLiteral("out.txt"));
    for (auto _ : state) {
        if (!WriteExport(target, notes, QStringLiteral("~"), encoding)) {
            state.SkipWithError("the write failed");
            break;
        }
    }
    state.counters["notes"] = double(notes.size());
    state.counters["MB"] = double(QFileInfo(target).size()) / 1e6;
}
BENCHMARK_CAPTURE(Export, unicode, ExportEncoding::Unicode)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(Export, ansi, ExportEncoding::Ansi)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(Export, oem, ExportEncoding::Oem)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The steps of the export apart: the text, and its bytes.
void ExportTextOnly(benchmark::State &state)
{
    const QStringList &notes = notes100k();
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportText(notes, QStringLiteral("~")));
}
BENCHMARK(ExportTextOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void EncodeOnly(benchmark::State &state, ExportEncoding encoding)
{
    const QString text = ExportText(notes100k(), QStringLiteral("~"));
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeExport(text, encoding));
}
BENCHMARK_CAPTURE(EncodeOnly, unicode, ExportEncoding::Unicode)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(EncodeOnly, oem, ExportEncoding::Oem)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Reference: the save of the same notes as a stack file.
void SaveSameNotesAsStack(benchmark::State &state)
{
    const QStringList &notes = notes100k();
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/bench-export-XXXXXX"));
    const QString target = dir.filePath(QStringLiteral("out.fvs"));
    for (auto _ : state)
        WriteStackFile(target, notes);
}
BENCHMARK(SaveSameNotesAsStack)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void ImportDataFile(benchmark::State &state)
{
    const QString path = dataFile50MB();
    qsizetype lines = 0;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        ImportedText read = DecodeImport(file.readAll(), false);
        lines = read.lines.size();
        benchmark::DoNotOptimize(read);
    }
    state.counters["lines"] = double(lines);
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(ImportDataFile)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The decoding alone, from bytes in memory.
void DecodeDataFile(benchmark::State &state)
{
    QFile file(dataFile50MB());
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeImport(bytes, false));
}
BENCHMARK(DecodeDataFile)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Reference: reading a stack file of about the same size.
void ReadStackOfSameSize(benchmark::State &state)
{
    const QString path = stack100k();
    for (auto _ : state) {
        QStringList lines;
        ReadStackFile(path, lines);
        benchmark::DoNotOptimize(lines);
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(ReadStackOfSameSize)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The whole command on the real window: file read, notes put at the top of a
// 100,000-note stack, the notes list filled.
void ImportCommandInWindow(benchmark::State &state)
{
    const QString data = dataFile50MB();
    test::TempFolder home;
    qputenv("FOLIVO_HOME", home.path().toUtf8());
    test::writeBytes(home.file(QStringLiteral("Folivo.ini")), QByteArray());
    test::ScriptedDialogs dialogs;
    FakePlatform platform;
    SystemClock clock;
    TForm1 form({&platform, &clock, {}});
    form.show();
    QApplication::processEvents();
    // a copy: opening a stack locks it, and the generated data stays as found
    const QString copy = home.file(QStringLiteral("Big.fvs"));
    QFile::copy(stack100k(), copy);
    for (auto _ : state) {
        state.PauseTiming();
        form.stackCommands->OpenStack(copy, -1);
        QApplication::processEvents();
        dialogs.chooseFile(data);
        state.ResumeTiming();
        form.trigger(QStringLiteral("DatafileUnicodeANSI1"));
        QApplication::processEvents();
    }
    state.counters["notes_after"] = double(form.stack.count());
    form.stack.modified = false;
}
BENCHMARK(ImportCommandInWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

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
