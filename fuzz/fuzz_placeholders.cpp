// Placeholders in double braces and number formats: any text expands and ends,
// and the counters stay in their range.
#include "FuzzSupport.h"

#include "editor/Placeholders.h"

#include <QtEndian>

using namespace folivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzz::TextOf(data, size);
    const QDateTime now(QDate(2026, 12, 17), QTime(23, 45, 6));
    PlaceholderCounters counters;
    counters.Counter = size > 0 && data[0] == '!' ? kCounterMax : 41;
    counters.DailyCounter = 7;
    ExpandPlaceholders(text, now, counters);
    FUZZ_CHECK(counters.Counter >= 0 && counters.DailyCounter >= 0);
    const qint64 value = size >= 8 ? qFromUnaligned<qint64>(data + size - 8) : qint64(size) - 3;
    FormatNumberPattern(text, value);
    FormatNumberPattern(text, 0);
    return 0;
}
