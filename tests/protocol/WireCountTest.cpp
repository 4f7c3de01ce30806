#include "protocol/WireCount.h"

#include <gmock/gmock.h>

#include "support/protocol/Hex.h"

namespace {

TEST(WireCount, CountsOnlyTheFieldsEntriesAndStopsPastTheBoundOrAtJunk) {
    const struct {
        const char* bytes;
        std::size_t atMost;
        std::size_t count;
    } cases[] = {
        {"", 5, 0},
        {"0A 00 0A 00 0A 00", 5, 3},
        // A number under the same field number, another field, and an entry that holds bytes.
        {"08 05 12 01 61 0A 02 08 01 1A 00", 5, 1},
        {"0A 00 0A 00 0A 00 0A 00 0A 00", 2, 3},
        // Counting ends where the bytes stop being fields: an endless number, an entry cut short.
        {"0A 00 FF", 5, 1},
        {"0A 00 0A 05 61 0A 00", 5, 2},
    };
    for (const auto& [bytes, atMost, count] : cases) {
        EXPECT_EQ(Protocol::CountEntries(Hex(bytes), 1, atMost), count) << bytes;
    }
}

}  // namespace
