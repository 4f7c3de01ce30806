#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameManager.h"
#include "support/platform/StageFixture.h"

/// Runs the whole game on the shipped assets, from the login page, for journeys by real clicks. A warning of
/// Qt's, a bound path that a template lacks and any other error line fail the test.
///
///     CreateRole();
///     Give(1010001, 3);
///     Tap("MainPage2/…/btnBag");
///     EXPECT_THAT(Pages(), ElementsAre("MainPage2", "BagPage"));
///     Shot("bag");
class ScreenFixture : public StageFixture {
protected:
    void StartGame() override;

    /// The open pages, bottom first.
    static std::vector<std::string> Pages();
    /// The common or error tip that is showing, or nothing.
    std::string Tip() const;
    /// Lets game time pass until that page is on top, as at the end of a replay. Throws after an hour.
    void WaitForPage(const std::string& name);

    /// From the login page to the hub, as a new player.
    void CreateRole(const std::string& name = "林远");
    /// From the login page to the hub, as after `Restart`.
    void LogIn();

    /// The session's own records, for setting a scene. `gameData().Add` and `UpdateData` reach the client.
    static GameLogic::SessionData& gameData() { return GameLogic::GameManager::session().gameData(); }
    static GameLogic::DB_Role& role() { return gameData().role(); }
    /// Makes the role's stack of an item hold `count`.
    static void Give(std::uint32_t itemId, std::uint32_t count);
    static void SetLevel(LevelType type, std::uint32_t lv, std::uint32_t exp = 0);
};
