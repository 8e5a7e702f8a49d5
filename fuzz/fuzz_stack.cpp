// Stack files in every encoding: decoding never fails, and what is written back
// reads as the same notes and writes the same bytes again.
#include "FuzzSupport.h"

#include "store/StackFile.h"

using namespace folivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const DecodedStack first = DecodeStackBytes(fuzz::BytesOf(data, size));
    const QByteArray written = EncodeStackBytes(first.notes);
    const DecodedStack again = DecodeStackBytes(written);
    FUZZ_CHECK(!again.truncatedAtNul);
    FUZZ_CHECK(again.notes == first.notes);
    FUZZ_CHECK(EncodeStackBytes(again.notes) == written);
    for (const QString &note : first.notes) {
        FUZZ_CHECK(NoteTitle(note).size() <= kTitleLength);
        const QString name = CleanStackName(note);
        FUZZ_CHECK(CleanStackName(name) == name);
    }
    return 0;
}
