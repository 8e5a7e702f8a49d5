#pragma once
// What every harness shares: the input as bytes, as text and as lines, and a
// check that stops the run (libFuzzer keeps the input) when a round trip fails.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace folivo::fuzz {

inline QByteArray BytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// An input starting with a NUL byte is UTF-16LE code units after it (so that
// any character, a surrogate without its partner too, can be reached); any other
// input is UTF-8, which keeps ASCII notation short to find.
inline QString TextOf(const uint8_t *data, size_t size)
{
    if (size > 0 && data[0] == 0) {
        QString text;
        for (size_t i = 1; i + 1 < size; i += 2)
            text += QChar(char16_t(data[i] | (data[i + 1] << 8)));
        return text;
    }
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline QStringList LinesOf(const uint8_t *data, size_t size)
{
    return TextOf(data, size).split(QLatin1Char('\n'));
}

} // namespace folivo::fuzz

#define FUZZ_CHECK(condition)                                                                                     \
    do {                                                                                                          \
        if (!(condition)) {                                                                                       \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                 \
            std::abort();                                                                                         \
        }                                                                                                         \
    } while (false)
