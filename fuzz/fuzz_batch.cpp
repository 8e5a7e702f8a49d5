// The batch list of Folcopy ("Folcopy.fvl"), read from a real file: any bytes
// give lines, every line with "|" an entry.
#include "FuzzSupport.h"

#include "folcopy/BatchRun.h"

#include <QFile>
#include <QTemporaryDir>

using namespace folivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(kBatchListName);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QStringList lines;
    FUZZ_CHECK(ReadBatchLines(path, lines));
    int entries = 0;
    for (const QString &line : lines) {
        if (const std::optional<BatchEntry> entry = ParseBatchLine(line)) {
            ++entries;
            FUZZ_CHECK(!entry->source.contains(QLatin1Char('|')));
        }
    }
    FUZZ_CHECK(CountBatchEntries(path) == entries);
    return 0;
}
