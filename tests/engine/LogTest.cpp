/*
 * Sends texts of known length through both log levels and compares the captured lines with what
 * should be left of them. A text within the bound must come back unchanged; a longer one must end
 * at a whole character, followed by a note of the bytes lost.
 */
#include "engine/Log.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>

#include "support/engine/LogCapture.h"

namespace Engine {
namespace {

TEST(LogTest, ALongLineIsCutAtFourKilobytesBetweenCharactersAndSaysHowMuchWasCut) {
    constexpr std::size_t Bound = 4096;
    const struct {
        const char* name;
        std::string text;
        std::size_t kept;
    } cases[] = {
        {"short", "a save was written", 18},
        {"at the bound", std::string(Bound, 'a'), Bound},
        {"a byte over", std::string(Bound + 1, 'a'), Bound},
        {"an all-data push", "pushed " + std::string(6'500'000, 'x'), Bound},
        // Three bytes a character: the bound falls one byte into the 1,366th, which goes whole.
        {"Chinese",
         [] {
             std::string text;
             for (int i = 0; i < 2'000; ++i) text += "道";
             return text;
         }(),
         4'095},
        {"four bytes a character",
         [] {
             // Two bytes and 1,023 characters of four make 4,094; one more would end at 4,098, so
             // 1,908 of the 6,002 bytes are cut.
             std::string text = "ab";
             for (int i = 0; i < 1'500; ++i) text += "😀";
             return text;
         }(),
         4'094},
    };
    LogCapture log;
    for (const auto& [name, text, kept] : cases) {
        SCOPED_TRACE(name);
        Log::Error(text);
        Log::Info(text);
        const auto errors = log.TakeErrors();
        ASSERT_THAT(errors, testing::SizeIs(1));
        EXPECT_EQ(log.TakeInfos(), errors);
        const auto& line = errors[0];
        // Stops the test before the comparisons below could print a line of megabytes.
        ASSERT_LE(line.size(), Bound + 30);
        EXPECT_EQ(line.substr(0, kept), text.substr(0, kept));
        if (kept == text.size()) {
            EXPECT_EQ(line, text);
            continue;
        }
        EXPECT_EQ(line.substr(kept), fmt::format(" [{} bytes cut]", text.size() - kept));
    }
}

}  // namespace
}  // namespace Engine
