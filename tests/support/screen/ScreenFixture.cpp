/*
 * Drives the game from the login page with clicks and typing, and sets up records behind its back.
 * The page helpers end by checking that the hub is the one open page, with the tip as the message
 * if not. Give and SetLevel change the session's records directly and then publish the change with
 * UpdateData.
 */
#include "support/screen/ScreenFixture.h"

#include <stdexcept>

#include "app/App.h"
#include "support/screen/OpenPages.h"

using GameLogic::DB_Item;
using testing::ElementsAre;

void ScreenFixture::StartGame() {
    Start<App>();
    RunFrame();
}

std::vector<std::string> ScreenFixture::Pages() {
    return OpenPageNames();
}

std::string ScreenFixture::Tip() const {
    constexpr std::string_view path = "Layer_3/tip/content/text";
    return IsShown(path) ? Text(path) : "";
}

void ScreenFixture::WaitForPage(const std::string& name) {
    // Looks before it waits, so a page already on top costs no time. At least one page must be
    // open.
    for (int seconds = 0; Pages().back() != name; ++seconds) {
        if (seconds == 3600) throw std::runtime_error(name + " never opened");
        Wait(1);
    }
}

void ScreenFixture::CreateRole(const std::string& name) {
    Tap("LoginPage/content/btnLogin");
    Type("CreatePage/content/inputName", name);
    Tap("CreatePage/content/btnConfirm");
    ASSERT_THAT(Pages(), ElementsAre("MainPage2")) << Tip();
}

void ScreenFixture::LogIn() {
    Tap("LoginPage/content/btnLogin");
    ASSERT_THAT(Pages(), ElementsAre("MainPage2")) << Tip();
}

// Sets the amount and does not add to it: giving 3 and then 5 leaves 5.
void ScreenFixture::Give(std::uint32_t itemId, std::uint32_t count) {
    const auto stack =
        gameData().Find<DB_Item>([&](const DB_Item& item) { return item.config_id == itemId; });
    if (!stack) {
        gameData().Add(DB_Item(role().guid, itemId, count));
        return;
    }
    stack->count = count;
    gameData().UpdateData(*stack);
}

void ScreenFixture::SetLevel(LevelType type, std::uint32_t lv, std::uint32_t exp) {
    const auto level = gameData().GetLevelData(type);
    level->lv = lv;
    level->exp = exp;
    gameData().UpdateData(*level);
}
