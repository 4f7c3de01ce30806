/*
 * Starts the driver program through the shell, feeds it a script of commands and reads one JSON
 * object from each line it prints. The folder lasts for a whole test, so a later run finds the
 * save that an earlier one left in it. Play fills the outline index for index with the lines it
 * returns, and both are replaced by the next run.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/devices/Environment.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"

using namespace testing;
using nlohmann::json;

namespace {

/// Runs the real program, on the shipped data.
class SessionDriverTest : public Test {
protected:
    /// The printed lines. `outline` gets a word for each: a message's name, "ok" or "failed".
    std::vector<json> Play(std::string_view script, std::string_view options = "--seed 7 --now 1749988800") {
        folder.Write("script", script);
        const auto program = Engine::Environment::ProgramFolder() / "session-driver";
        const auto command = fmt::format("cd '{}' && '{}' --data-dir data {} <script >out 2>log",
                                         folder.Path().string(), program.string(), options);
        const int status = std::system(command.c_str());
        // A program killed by a signal has no exit status; it gets -1, which a check for a
        // positive code refuses.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

        std::vector<json> lines;
        outline.clear();
        std::istringstream out(Engine::Files::Read(folder.Path() / "out").value());
        for (std::string text; std::getline(out, text);) {
            const auto& line = lines.emplace_back(json::parse(text));
            outline.push_back(line.value("name", line.value("ok", false) ? "ok" : "failed"));
        }
        return lines;
    }

    Engine::TempFolder folder;
    std::vector<std::string> outline;
    int exitCode = 0;
};

TEST_F(SessionDriverTest, PlaysAScriptOnItsOwnClockAndSavesTheGame) {
    // The blank line gives no output and the carriage return is dropped, so four commands yield
    // four times "ok".
    const auto first =
        Play("send LOGIN\n\njump -100\nwait 2\r\nsend REGIST {\"acc\": \"test\", \"name\": \"林远\"}");
    EXPECT_EQ(exitCode, 0);
    // Only the outline loses these entries; `first` keeps every line, so its index 5 is right only
    // while none of them comes earlier.
    std::erase(outline, "SYNC_MAP_NODE_INFO");
    std::erase(outline, "SYNC_UPDATE_POSITION");
    ASSERT_THAT(outline, ElementsAre("CS_LOGIN_RSP", "ok", "ok", "ok", "SYNC_ADD_LEVEL", "SYNC_ALL_DATA",
                                     "CS_REGIST_RSP", "ok"));
    EXPECT_EQ(first[0]["body"], json::parse(R"({"ret": 0, "is_exist_player": false})"));
    // 1749988800 - 100 + 2 = 1749988702. It is text because the JSON form of protobuf writes
    // 64-bit numbers as strings.
    EXPECT_EQ(first[5]["body"]["role"]["last_receive_time"], "1749988702");

    EXPECT_EQ(Play("send LOGIN").at(0), first[5]);

    // With no player to ask, a spare left alone where the save is missing is gone on from, and saved again.
    const auto data = folder.Path() / "data";
    ASSERT_TRUE(std::filesystem::exists(data / "PlayerData.bytes.tmp"));
    std::filesystem::remove(data / "PlayerData.bytes");
    EXPECT_EQ(Play("send LOGIN\nwait 1").at(0)["body"]["role"]["name"], "林远");
    EXPECT_TRUE(std::filesystem::exists(data / "PlayerData.bytes"));
}

TEST_F(SessionDriverTest, NewRecordsGetNewIdentifiersHoweverFarTheClockGoesBack) {
    const auto guidOfNewStack = [this](std::string_view before, int itemId, std::string_view options) {
        const auto script = fmt::format("{}\nsend TEST_GET_ITEM {{\"config_id\": {}}}", before, itemId);
        const auto lines = Play(script, options);
        EXPECT_THAT(outline, Not(Contains("failed")));
        // The outline and the lines run in parallel, so the position of the name finds the
        // message; if the name is absent, at() throws.
        const auto& push = lines.at(std::ranges::find(outline, "SYNC_ADD_ITEM") - outline.begin());
        return std::stoll(push["body"]["list"][0]["guid"].get<std::string>());
    };
    const auto first =
        guidOfNewStack("send REGIST {\"name\": \"林远\"}\njump -3600", 2010001, "--now 1749988800");
    // Each run starts earlier than the one before, from 1749988800 to 1700000000 to 1000, but on
    // the same save, and its guid must still be the larger one.
    const auto second = guidOfNewStack("send LOGIN\njump +5", 2010002, "--now 1700000000");
    const auto third = guidOfNewStack("send LOGIN\njump -3600", 2010003, "--now 1000");
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
}

TEST_F(SessionDriverTest, ABadCommandFailsAloneAndABadOptionStopsTheProgram) {
    Play(
        "dance\nsend NOTHING\nsend SYNC_ALL_DATA\nsend LOGIN {\"x\":1}\nsend BATTLE_PLAN_UP_SKILL\n"
        "jump\njump 1e30\nwait nan\nwait -1\njump 0\n");
    ASSERT_THAT(outline, SizeIs(10));
    // Each bad command prints one failure and the script goes on, so the closing "jump 0" still
    // succeeds.
    EXPECT_EQ(std::ranges::count(outline, "failed"), 9);
    EXPECT_EQ(outline.back(), "ok");

    for (const auto* options : {"--seed", "--now soon", "--loud 1", "--assets nowhere"}) {
        EXPECT_THAT(Play("jump 0", options), IsEmpty()) << options;
        EXPECT_GT(exitCode, 0) << options;
    }
}

}  // namespace
