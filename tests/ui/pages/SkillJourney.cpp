/*
 * Plays the skill pages by tapping and reads back what they show. The tests plant DB_Skill rows
 * straight in the running game's data, open the list from the hub and press the first button of a
 * skill's card. One follows a paid upgrade to the last level and through a restart, the other
 * expects two kinds of refusal to leave the shown level at 1.
 */
#include "config/ConfigManager.h"
#include "support/screen/ScreenFixture.h"

using GameLogic::DB_Skill;

namespace {

class SkillJourney : public ScreenFixture {
protected:
    const std::string card = "SkillInfoPage/content/common/";

    void SetUp() override {
        ScreenFixture::SetUp();
        CreateRole();
    }

    static const SkillConfig& Skill(int index) { return *ConfigManager::GetConfigs<SkillConfig>().at(index); }

    // Hands back what Add returns, so that a caller can keep the guid for a later lookup or pass
    // the row on to Remove.
    static std::shared_ptr<DB_Skill> Learn(const SkillConfig& config, std::uint32_t lv, std::uint32_t exp) {
        DB_Skill skill(role().guid, config.Id);
        skill.lv = lv;
        skill.exp = exp;
        return gameData().Add(std::move(skill));
    }

    // The value is a child of the label, so both texts are joined and one expected string covers
    // the whole row.
    std::string Row(int index) {
        const auto label = fmt::format("{}listContent/{}/lblName", card, index);
        return Text(label) + Text(label + "/txtValue");
    }
};

TEST_F(SkillJourney, ExactlyEnoughProficiencyBuysTheLastLevel) {
    const auto& config = Skill(1);
    const int top = config.MaxLevel;
    // UpExp is read at the level being left, so top - 1 gives the price of the last step. Holding
    // exactly that much tests the boundary itself.
    const int need = config.GetSkillEffectConfig(top - 1).UpExp;
    const auto guid = Learn(config, top - 1, need)->guid;
    // The order check after the upgrade needs a second row for the first one to move behind.
    Learn(Skill(2), 1, 0);

    Tap("MainPage2/bottom/btnSkill");
    Tap("SkillPage/content/items/0");
    EXPECT_EQ(Text(card + "txtDes/Viewport/Content/text"), config.Des);
    EXPECT_EQ(Row(1), fmt::format("等级:{}/{}", top - 1, top));
    EXPECT_EQ(Row(2), fmt::format("熟练度:{0}/{0}", need));
    Shot("skill-card");

    Tap(card + "btns/0");
    EXPECT_EQ(Tip(), "升级成功");
    EXPECT_EQ(Row(1), "等级:最大等级");
    EXPECT_EQ(Row(2), fmt::format("真气消耗:{}", config.GetSkillEffectConfig(top).Cost));
    EXPECT_EQ(RowCount(card + "btns"), 0);
    Shot("skill-mastered");

    Tap(card + "title/btnClose");
    EXPECT_EQ(Text("SkillPage/content/items/1/txtName"), config.Name) << "a changed skill goes to the end";
    Restart();
    LogIn();
    // The guid was kept from before the restart, so this finds the same row in the reloaded data.
    EXPECT_EQ(gameData().Find<DB_Skill>(guid)->lv, top);
}

TEST_F(SkillJourney, TooLittleProficiencyAndARefusalChangeNothing) {
    Tap("MainPage2/bottom/btnSkill");
    Shot("skill-empty");
    Tap("SkillPage/content/title/btnClose");
    const int need = Skill(1).GetSkillEffectConfig(1).UpExp;
    Learn(Skill(1), 1, need - 1);
    // This skill has proficiency to spare, but its row is taken out of the data before the page
    // opens. The list must still show it, and its upgrade must fail with -1 rather than for want
    // of proficiency.
    gameData().Remove(*Learn(Skill(2), 1, 1'000'000), false);

    Tap("MainPage2/bottom/btnSkill");
    // Each tip belongs to the list row of the same position: row 0 is one point short, row 1 is
    // the removed skill.
    for (int row = 0; const char* tip : {"当前熟练度不足!", "升级失败:-1"}) {
        Tap(fmt::format("SkillPage/content/items/{}", row++));
        Tap(card + "btns/0");
        EXPECT_EQ(Tip(), tip);
        EXPECT_THAT(Row(1), testing::StartsWith("等级:1/"));
        Tap(card + "title/btnClose");
    }
}

}  // namespace
