#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/devices/Environment.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// The programs, as a newcomer first meets them: the usage of the drivers and the bot on standard output when
/// asked for it, and an argument that a program does not know named on standard error, with the status 2.
TEST(TestProgramsTest, HelpGoesToStandardOutputAndAnUnknownArgumentIsNamed) {
    const Engine::TempFolder folder;
    struct Case {
        const char* program;
        const char* arguments;
        int status;
        const char* out;    // a part of the usage on standard output, or nothing at all
        const char* error;  // on standard error, or nothing at all
    };
    const Case cases[] = {
        {"session-driver", "--help", 0, "send NAME [JSON]", ""},
        {"session-driver", "--bogus", 2, "", "unknown argument --bogus"},
        {"session-driver", "--data-dir data --bogus", 2, "", "unknown argument --bogus"},
        {"session-driver", "--data-dir", 2, "", "--data-dir needs a value"},
        {"screen-driver", "--help", 0, "shot FILE", ""},
        {"screen-driver", "--bogus", 2, "", "unknown argument --bogus"},
        {"xianyun-bot", "--help", 0, "xianyun-bot save DIR LEVEL", ""},
        {"xianyun-bot", "--bogus", 2, "", "unknown argument --bogus"},
        {"xianyun-bot", "openings 3 --bogus", 2, "", "unknown argument --bogus"},
        {"xianyun", "--bogus", 2, "", "xianyun: unknown argument --bogus"},
        {"xianyun", "--data-dir", 2, "", "xianyun: --data-dir needs a folder"},
        {"xianyun-scenes", "--bogus", 2, "", "xianyun-scenes: unknown argument --bogus"},
        {"xianyun-scenes", "NoSuchScene", 2, "", "no scene is called NoSuchScene"},
        {"xianyun-console-map", "--bogus", 2, "", "xianyun-console-map: unknown argument --bogus"},
    };
    for (const auto& [program, arguments, status, out, error] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", program, arguments));
        const auto command =
            fmt::format("cd '{}' && '{}' {} >out 2>log </dev/null", folder.Path().string(),
                        (Engine::Environment::ProgramFolder() / program).string(), arguments);
        const int ended = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(ended));
        EXPECT_EQ(WEXITSTATUS(ended), status);
        const auto printed = Engine::Files::Read(folder.Path() / "out").value_or("");
        const auto logged = Engine::Files::Read(folder.Path() / "log").value_or("");
        if (*out) {
            EXPECT_THAT(printed, AllOf(StartsWith("usage: "), HasSubstr(out)));
        } else {
            EXPECT_THAT(printed, IsEmpty());
        }
        if (*error) {
            EXPECT_THAT(logged, HasSubstr(error));
        } else {
            EXPECT_THAT(logged, IsEmpty());
        }
    }
}

}  // namespace
