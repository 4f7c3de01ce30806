/*
 * Plays the sharing of imprints through the screen, with codes passed over the clipboard. One test
 * carries a role's code into a second save, then inspects, fights and releases the imprint,
 * restarting in between to see that each result was stored. The others feed in damaged, cancelled
 * and surplus codes. The clipboard is state shared by the steps: Receive without an argument uses
 * whatever was last put there, even before a restart, so the order of calls matters.
 */
#include <gmock/gmock.h>

#include "client/Mirrors.h"
#include "engine/devices/Clipboard.h"
#include "game/share/ShareTools.h"
#include "support/game/bot/SampleSave.h"
#include "support/screen/ScreenFixture.h"

using testing::ElementsAre;

namespace {

class ImprintJourney : public ScreenFixture {
protected:
    static constexpr const char* List = "SharePage/content/items";

    void OpenImprints() {
        Tap("MainPage2/bottom/btnBattle");
        Tap("CommonGridPage/content/list/4");
    }

    /// Takes what is on the clipboard, and returns the tip.
    std::string Receive() {
        Tap("SharePage/content/btns/btnReceive");
        // Nothing is typed before confirming, so the code has to come from the clipboard.
        Tap("CommonInputPage/content/bg/btnConfirm");
        return Tip();
    }
    std::string Receive(const std::string& code) {
        Engine::Clipboard::Current().SetText(code);
        return Receive();
    }

    /// The code of a stranger who is as strong as the player.
    static std::string CodeOf(std::int64_t guid, const std::string& name, std::uint32_t lv = 1) {
        // The player's own data is the base, and just the guid, name and level are replaced.
        // Attributes and skills stay the player's, so a session with a role must exist first.
        auto player = GameLogic::GameShare::GetPlayerShareData(GameLogic::GameManager::session());
        player.set_share_guid(guid);
        player.set_role_name(name);
        player.set_role_lv(lv);
        return GameLogic::GameShare::ShareTools::Create(player);
    }
};

/// Starts with a seasoned role.
class ImprintExchange : public ImprintJourney {
protected:
    ImprintExchange() { Bot::WriteSampleSave(environment, clock, Bot::MidGame); }
};

TEST_F(ImprintExchange, AnImprintPassesThroughTheClipboardToAnotherSave) {
    LogIn();
    const auto giver = GameLogic::GameShare::GetPlayerShareData(GameLogic::GameManager::session());
    OpenImprints();
    Tap("SharePage/content/btns/btnShare");
    EXPECT_EQ(Tip(), "已复制到剪贴板");
    EXPECT_EQ(Text("CommonInputPage/content/bg/input"), Engine::Clipboard::Current().GetText());
    Shot("imprints-code");
    Tap("CommonInputPage/content/bg/btnConfirm");
    // The clipboard still holds the code just shared, which belongs to this very role.
    EXPECT_EQ(Receive(), "不能刻印自己");

    // A fresh folder holds no save, so the restart needs a new role, while the clipboard keeps the
    // giver's code for the Receive below.
    environment.dataFolder = folder.Path() / "second";
    Restart();
    CreateRole("白云");
    // The new role has to win the fight further down, so it is raised above the mid-game giver.
    SetLevel(LevelType::Cultivation, Bot::LateGame);
    OpenImprints();
    Shot("imprints-empty");
    EXPECT_EQ(Receive(), "刻印成功!");
    EXPECT_EQ(Receive(), "该角色已经刻印过了:" + giver.role_name());
    ASSERT_EQ(RowCount(List), 1);
    EXPECT_EQ(Text("SharePage/content/items/0/txtName"),
              fmt::format("Lv.{} {}", giver.role_lv(), giver.role_name()));
    EXPECT_EQ(Text("SharePage/content/items/0/txtCount"), "未挑战");

    Tap("SharePage/content/items/0");
    EXPECT_EQ(Text("ShareInfoPage/content/title/txtLv"), ConfigManager::GetLevelName(Bot::MidGame));
    EXPECT_EQ(RowCount("ShareInfoPage/content/context/attr/list"), 26);
    EXPECT_EQ(Text("ShareInfoPage/content/context/attr/list/0/lblName/txtValue"),
              std::to_string(giver.attrs(0).value()));
    Wait(2);
    Shot("imprint-attributes");
    Tap("ShareInfoPage/content/tabs/1");
    EXPECT_FALSE(IsShown("ShareInfoPage/content/context/attr"));
    EXPECT_EQ(RowCount("ShareInfoPage/content/context/skill/list"), giver.skills_size());
    Shot("imprint-skills");
    Tap("ShareInfoPage/content/context/skill/list/0");
    EXPECT_THAT(Text("ShareInfoPage/content/context/skill/list/0/txtName"),
                testing::EndsWith(Text("CommonSkillInfoPage/content/common/listContent/0/lblName/txtValue")));
    Tap("CommonSkillInfoPage/content/common/btnClose");

    Tap("ShareInfoPage/content/tabs/0");
    Tap("ShareInfoPage/content/context/attr/btns/0");
    ASSERT_THAT(Pages(), ElementsAre("BattlePage"));
    WaitForPage("BattleResultPage");
    ASSERT_TRUE(IsShown("BattleResultPage/content/win"));

    Restart();
    LogIn();
    OpenImprints();
    // The win was stored before the restart: the row no longer says 未挑战.
    EXPECT_EQ(Text("SharePage/content/items/0/txtCount"), "");
    Tap("SharePage/content/items/0");
    Tap("ShareInfoPage/content/context/attr/btns/1");
    EXPECT_EQ(Tip(), "解除成功!");
    EXPECT_EQ(Pages().back(), "SharePage");
    EXPECT_EQ(RowCount(List), 0);

    // Another restart shows that the release was saved too, not just taken off the list.
    Restart();
    LogIn();
    EXPECT_EQ(ShareManager::GetShareCount(), 0);
}

TEST_F(ImprintJourney, ABadOrCancelledCodeStoresNothing) {
    CreateRole();
    OpenImprints();
    const auto good = CodeOf(1, "白云");
    // Level 0 gets a tip with an error number, while the other three count as unreadable data. The
    // cut code keeps about half its length, rounded down to a multiple of four: 100 characters
    // would leave 100 / 8 * 4 = 48.
    const std::pair<std::string, const char*> refusals[] = {
        {"", "错误的刻印数据"},
        {CodeOf(1, "白云", 0), "刻印时出错:-23"},
        {good.substr(0, good.size() / 8 * 4), "错误的刻印数据"},
        {CodeOf(1, "白云", 1'000'000), "错误的刻印数据"},
    };
    for (const auto& [code, tip] : refusals) EXPECT_EQ(Receive(code), tip) << code;
    log.TakeErrors();

    Tap("SharePage/content/btns/btnReceive");
    Type("CommonInputPage/content/bg/input", good);
    Tap("CommonInputPage/content/bg/btnCancel");
    // An empty table answers for the four refusals above as well as for the cancelled input.
    EXPECT_THAT(gameData().FindAll<GameLogic::DB_Share>(), testing::IsEmpty());
}

TEST_F(ImprintJourney, TenAreHeldAndTheirNamesShowAsWritten) {
    CreateRole();
    OpenImprints();
    const std::string name = "<color=#FF0000FF>白云</color>";
    // Guids 1 to 9 get levels 10 to 90. Their tips are not checked here; the full count at ten
    // shows that they were stored.
    for (int guid = 1; guid <= 9; ++guid) Receive(CodeOf(guid, "青山道人", 10 * guid));
    EXPECT_EQ(Receive(CodeOf(10, name)), "刻印成功!");

    Tap("SharePage/content/btns/btnReceive");
    // With ten held, the refusal comes at the button itself, and the input page does not open.
    EXPECT_EQ(Tip(), "刻印数量已达上限:10");
    EXPECT_EQ(Pages().back(), "SharePage");
    EXPECT_EQ(Text("SharePage/content/items/0/txtName"), "Lv.1 " + name);
    Shot("imprints-full");

    // Releasing one leaves nine, so Receive gets past the limit and meets the check for
    // duplicates. The clipboard still holds the code of guid 10.
    Tap("SharePage/content/items/1");
    Tap("ShareInfoPage/content/context/attr/btns/1");
    EXPECT_EQ(Receive(), "该角色已经刻印过了:" + name);
    Tap("SharePage/content/items/0");
    EXPECT_EQ(Text("ShareInfoPage/content/title/lblTitle"), name);
}

}  // namespace
