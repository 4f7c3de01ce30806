/*
 * Checks that the services refuse to start on a bad setting, and that the player's choices are
 * stored and come back after a restart.
 */
#include <nlohmann/json.hpp>

#include "core/services/CoreServices.h"
#include "core/services/PlayerSetting.h"
#include "engine/files/Files.h"
#include "support/core/CoreFixture.h"

namespace {

using nlohmann::json;
using testing::AllOf, testing::ContainsRegex, testing::FieldsAre, testing::HasSubstr, testing::Not,
    testing::ThrowsMessage;
using SettingsTest = CoreFixture;

TEST_F(SettingsTest, AMissingOrMalformedSettingStopsTheStartWithOneLine) {
    const auto shipped = json::parse(Engine::Files::Read(environment.assetFolder / "Settings.json").value());
    // Holds one bad value for each shipped key, such as a port one above 65535 or a number one
    // above the 32-bit maximum. A key that is shipped but not listed here makes the lookup below
    // throw, so a new setting needs an entry.
    const json malformed{
        {"SaveKey", "secret"},
        {"SaveIv", std::string(32, 'g')},
        {"RankIvSeedOffset", 2147483648},
        {"ServerAddress", "localhost"},
        {"ServerPort", 65536},
        {"AdvertUnit", ""},
        {"ChatGroupKey", std::string(32, '-')},
        {"TestIdentityToken", "secret"},
        {"TestMacKey", "secret"},
        {"TestAccountPrefix", 8},
    };
    StopServices();
    UseOwnAssets();

    for (const auto& entry : shipped.items()) {
        const auto& key = entry.key();
        for (const auto& value : {json(), malformed.at(key)}) {
            auto settings = shipped;
            // Merging a null removes the key, so the first round tests a missing setting and the
            // second a malformed one.
            settings.merge_patch({{key, value}});
            WriteAsset("Settings.json", settings.dump());
            // The message must name the file and the key on a single line, without giving away the
            // value.
            const auto line =
                AllOf(HasSubstr("Settings.json"), HasSubstr(key), Not(ContainsRegex("secret|\n")));
            EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::exception>(line));
        }
    }
}

TEST_F(SettingsTest, ThePlayersChoicesOutliveTheRun) {
    const auto choices = [] {
        return std::tuple(PlayerSetting::GetBgmState(), PlayerSetting::GetPageLight(),
                          PlayerSetting::GetBattleAddSpeedState());
    };
    EXPECT_THAT(choices(), FieldsAre(false, 1, false));

    PlayerSetting::SetBgmState(true);
    PlayerSetting::SetPageLight(0.25f);
    Restart();
    EXPECT_THAT(choices(), FieldsAre(true, 0.25f, false));
    // The stored name and the 1 for true are part of what earlier runs have saved, so changing
    // either would lose the player's choice.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("BgmState"), 1);
}

}  // namespace
