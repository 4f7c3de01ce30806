/*
 * Tests the dialogs and tips whose content comes from the configuration tables or from the role's
 * bag. The fixture creates a role first, and a test then gives it items or builds rewards by hand.
 * Results are read from the shown texts, from the picker's callback, and from the message log and
 * error log that reward tips write to.
 */
#include <gmock/gmock.h>

#include "client/GameCache.h"
#include "engine/view/Markup.h"
#include "protocol/codes/ShortNames.h"
#include "support/screen/ScreenFixture.h"
#include "ui/dialogs/CommonAddExpPage.h"
#include "ui/dialogs/CommonSkillInfoPage.h"
#include "ui/framework/UIManager.h"

using testing::ElementsAre;

namespace {

constexpr std::uint32_t PetPill = 2010003;

/// The dialogs and tips that read the tables or the bag.
class GameDialogs : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        CreateRole();
    }

    // For the types used here, arg1 carries the item or currency id and arg2 the amount.
    static PB_REWARD Reward(std::uint32_t type, std::uint32_t id, std::uint32_t amount) {
        PB_REWARD reward;
        reward.set_type(type);
        reward.set_arg1(id);
        reward.set_arg2(amount);
        return reward;
    }
};

TEST_F(GameDialogs, ThePillPickerTakesAShareOfTheChosenStack) {
    const std::string content = "CommonAddExpPage/content/";
    std::vector<std::uint32_t> confirmed;
    const CommonAddExpPageArg arg{"提升灵兽修为", [&](auto id, auto count) { confirmed = {id, count}; }};
    UIManager::OpenTipPage<CommonAddExpPage>(arg);
    EXPECT_TRUE(IsShown(content + "empty"));
    EXPECT_FALSE(IsShown(content + "bottom"));
    Shot("dialog-pills-empty");
    Tap(content + "title/btnClose");

    Give(PetPill, 7);
    UIManager::OpenTipPage<CommonAddExpPage>(arg);
    Tap(content + "items/0");
    // The second argument is the place along the bar, so a tap near its end takes the whole stack
    // of 7.
    Tap(content + "bottom/progress", 0.99f);
    EXPECT_THAT(Text(content + "bottom/txtContent"), testing::StartsWith("7/7"));
    // Tapping the chosen stack again drops the choice and hides the lower part.
    Tap(content + "items/0");
    EXPECT_FALSE(IsShown(content + "bottom"));

    // A chosen stack starts at one pill, and nothing can be confirmed at none.
    Tap(content + "items/0");
    // Read from the table, so the expected gain follows the configured value. The count is back at
    // 1, not at the 7 set before the choice was dropped.
    const int each = ConfigManager::Require<ItemInfoConfig>(PetPill).GetPetExpValue().value();
    EXPECT_EQ(Text(content + "bottom/txtContent"), fmt::format("1/7\n预计获取{}修为", each));
    Shot("dialog-pills-one");
    Tap(content + "bottom/progress", 0.01f);
    EXPECT_EQ(Text(content + "bottom/txtContent"), "0/7\n预计获取0修为");
    Shot("dialog-pills-none");
    // At zero the button neither closes the page nor calls back.
    Tap(content + "bottom/btnConfirm");
    EXPECT_EQ(Pages().back(), "CommonAddExpPage");
    EXPECT_TRUE(confirmed.empty());

    // Without a place given, the tap yields 3 of the 7 pills, and the gain shown is three times
    // that of one.
    Tap(content + "bottom/progress");
    EXPECT_EQ(Text(content + "bottom/txtContent"), fmt::format("3/7\n预计获取{}修为", 3 * each));
    Shot("dialog-pills");
    Tap(content + "bottom/btnConfirm");
    EXPECT_THAT(confirmed, ElementsAre(PetPill, 3));

    // A reopened picker must start from one pill again, not from the 3 just confirmed.
    UIManager::OpenTipPage<CommonAddExpPage>(arg);
    Tap(content + "items/0");
    Tap(content + "bottom/btnConfirm");
    EXPECT_THAT(confirmed, ElementsAre(PetPill, 1));
}

TEST_F(GameDialogs, ASkillCardShowsTheAskedLevel) {
    UIManager::OpenTipPage<CommonSkillInfoPage>({10001, 2});
    EXPECT_EQ(RowCount("CommonSkillInfoPage/content/common/listContent"), 6);
    EXPECT_EQ(Text("CommonSkillInfoPage/content/common/listContent/1/lblName/txtValue"), "2");
    Shot("dialog-skill");
    Tap("CommonSkillInfoPage/content/common/btnClose");
    EXPECT_THAT(Pages(), ElementsAre("MainPage2"));
}

TEST_F(GameDialogs, RewardsAreListedTippedAndLogged) {
    // The second amount is above 2147483647, so reading it as a signed 32-bit number would show a
    // negative count.
    const std::vector rewards{Reward(1, PetPill, 2), Reward(3, 1, 4'000'000'000)};
    OpenRewardPage(rewards);
    EXPECT_EQ(Text("RewardInfoPage/content/rewards/0/txtName"), "培养丹");
    EXPECT_EQ(Text("RewardInfoPage/content/rewards/1/txtCount"), "x4000000000");

    RewardTip(rewards);
    Wait(0.3);
    Shot("dialog-rewards");
    EXPECT_EQ(Text("tips/1/text"), "灵石x4000000000");
    // Each reward logs a message of its own, numbered from 0 in the order given. The stored text
    // may hold markup, which Plain strips for the comparison.
    EXPECT_EQ(Engine::Markup::Plain(GameCache::GetMessage(0).content), "获得:培养丹x2");

    // An unhandled type still logs a message, the third one at index 2, but with no name or
    // amount, and it reports the type as an error.
    RewardTip(Reward(9, 1, 1));
    EXPECT_EQ(GameCache::GetMessage(2).content, "获得:");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("TODO 9"));
}

}  // namespace
