// The loose date parser: any text and any date format give a valid date or
// nothing.
#include "FuzzSupport.h"

#include "notes/LooseDate.h"

#include <QDate>

using namespace folivo;

// A text without a "|" is read entirely as input against the default format.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzz::TextOf(data, size);
    // A fixed day lets the same bytes give the same result in each run.
    const QDate today(2026, 12, 17);
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    const QString format = bar >= 0 ? text.left(bar) : QStringLiteral("dd.mm.yyyy");
    const QString input = bar >= 0 ? text.mid(bar + 1) : text;
    DateFieldOrder(format);
    // Both fill modes must hold: the result is empty or eight digits forming a real day, except
    // that a leading "0" passes without the calendar check.
    for (bool fill : {false, true}) {
        const QString date = ParseLooseDate(input, fill, format, today);
        if (!date.isEmpty()) {
            FUZZ_CHECK(date.size() == 8);
            FUZZ_CHECK(QDate::fromString(date, QStringLiteral("yyyyMMdd")).isValid() || date.startsWith(QLatin1Char('0')));
        }
    }
    return 0;
}
