// "LastVisits.fvl" and "SearchHistory.fvl": any lines are read without harm, and
// what is written back reads as the same ring and the same histories.
#include "FuzzSupport.h"

#include "notes/SearchHistory.h"
#include "store/LastVisits.h"

using namespace folivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = fuzz::LinesOf(data, size);
    // The last input byte picks the limit, from 5 to 64, and stays part of the lines too: 'A' (65)
    // gives 5 + 65 % 60 = 10. Empty input has no last byte.
    const int maxSize = size > 0 ? 5 + data[size - 1] % 60 : 30;

    LastVisits visits(maxSize);
    if (visits.fromLines(lines, maxSize)) {
        FUZZ_CHECK(visits.size() >= 1 && visits.size() <= maxSize);
        // Empty entries may stand only at the end of the ring: a filled one after an empty one
        // fails.
        for (int i = 0; i + 1 < visits.size(); ++i)
            FUZZ_CHECK(!visits.at(i).isEmpty() || visits.at(i + 1).isEmpty());
        LastVisits again(maxSize);
        FUZZ_CHECK(again.fromLines(visits.toLines(), maxSize));
        FUZZ_CHECK(again.entries() == visits.entries());
    }

    const SearchHistory history = ParseSearchHistory(lines, maxSize);
    for (const QStringList &block : history.blocks)
        FUZZ_CHECK(block.size() <= qMax(maxSize, int(lines.size())));
    const QStringList written = SearchHistoryLines(history, maxSize);
    const SearchHistory again = ParseSearchHistory(written, maxSize);
    // Compares the two written forms, so what the first parse and write drop from the input does
    // not count.
    FUZZ_CHECK(SearchHistoryLines(again, maxSize) == written);
    return 0;
}
