// List files in both encodings, read from a real file: every entry survives a
// write and a read.
#include "FuzzSupport.h"

#include "lists/ListFile.h"
#include "store/StackFile.h"

#include <QFile>
#include <QTemporaryDir>

using namespace folivo;

namespace {

QString writeInput(const QByteArray &bytes)
{
    // One folder for the whole process and one file name in it: each call replaces what the call
    // before wrote.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.fvl"));
    QFile file(path);
    // A short write aborts too. Leaving the function closes the file, which flushes it before the
    // caller reads the path.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::BytesOf(data, size);
    const QString path = writeInput(bytes);

    QStringList unicode;
    bool truncated = false;
    FUZZ_CHECK(ReadUnicodeList(path, unicode, nullptr, &truncated));
    // This round trip stays in memory; the ANSI one below goes through the file again.
    FUZZ_CHECK(DecodeStackBytes(EncodeStackBytes(unicode)).notes == unicode);
    for (const QString &entry : unicode)
        IsCommentOrEmpty(entry);

    QStringList ansi;
    FUZZ_CHECK(ReadAnsiList(path, ansi));
    QByteArray written;
    for (const QString &entry : ansi) {
        written += EncodeWindows1252(entry);
        written += "\r\n";
    }
    QStringList again;
    // Overwrites the fuzz input on disk, which is no longer needed: its entries are already in
    // ansi.
    FUZZ_CHECK(ReadAnsiList(writeInput(written), again));
    FUZZ_CHECK(again == ansi);
    return 0;
}
