/*
 * Plays through the equipment list and the card of a single piece: wearing, locking, refining and
 * dismantling, alone or in bulk. Pieces are put straight into the game data by a helper, then
 * handled by taps on the pages, and the outcome is read back from the texts, the shard count and
 * the data. Where a result has to last, the test restarts the game and looks again.
 */
#include "config/ConfigManager.h"
#include "core/text/StringExtend.h"
#include "support/screen/ItemsFixture.h"
#include "ui/framework/UIManager.h"

using GameLogic::DB_Equip;
using testing::ElementsAre;

namespace {

class EquipmentJourney : public ItemsFixture {
protected:
    static constexpr int Shard = ItemConst::EquipDecItemConfigId;
    const std::string list = "EquipPage/content/context/list/";
    const std::string card = "EquipInfoPage/content/equip/";

    void SetUp() override {
        ItemsFixture::SetUp();
        CreateRole();
    }

    /// Of quality 3 and grade 2, so it is worth six shards.
    static std::shared_ptr<DB_Equip> Own(const std::string& name,
                                         const std::function<void(DB_Equip&)>& adjust = {}) {
        DB_Equip equip(role().guid);
        equip.name = name;
        equip.type = EquipType::Attack;
        equip.quality = GameQualityType::Spiritual;
        equip.lv = 2;
        equip.attrs.emplace_back(equip.guid, ToInt(BattleAttrType::Health), 3, 2);
        // Runs before the piece is added, so a test's changes are part of the row from the start.
        if (adjust) adjust(equip);
        // The refining test keeps this pointer and reads the new count through it after a tap, so
        // it has to be the live row and not a snapshot.
        return gameData().Add(std::move(equip));
    }

    // A worn piece carries the guid of its wearer; taking it off sets this back to 0.
    static void Worn(DB_Equip& equip) { equip.equip_guid = role().guid; }
    static void Locked(DB_Equip& equip) { equip.is_lock = true; }

    std::vector<std::string> Names() { return Column("EquipPage/content/context/list", "txtName"); }

    void OpenFirstPiece() {
        Tap("MainPage2/bottom/btnEquip");
        Tap(list + "0");
    }
};

TEST_F(EquipmentJourney, TheListPutsWornPiecesFirstAndSortsByType) {
    Tap("MainPage2/bottom/btnEquip");
    Shot("equip-empty");
    // The list is open already, so the rows that follow also show that it picks up new pieces
    // without being opened again.
    Own("青锋剑", [](DB_Equip& equip) { equip.enhanced_count = 3; });
    Own("玄龟盾", [](DB_Equip& equip) {
        equip.type = EquipType::Defense;
        equip.is_lock = true;
    });
    // Added last yet expected first, which tells the order by wearing from the order of adding.
    Own("流云刀", Worn);

    Tap("EquipPage/content/title/btnHelp");
    Tap("HelpPage/mask");
    EXPECT_THAT(Names(), ElementsAre("流云刀", "青锋剑+3", "玄龟盾 [锁]"));
    EXPECT_TRUE(IsShown(list + "0/txtState"));
    EXPECT_FALSE(IsShown(list + "1/txtState"));
    Shot("equip-list");

    Tap("EquipPage/content/tabs/2");
    EXPECT_THAT(Names(), ElementsAre("玄龟盾 [锁]"));
}

TEST_F(EquipmentJourney, APieceIsWornLockedAndKeptSo) {
    // Only the guid is kept, because the row has to be looked up anew after the restart.
    const auto guid = Own("青锋剑")->guid;
    OpenFirstPiece();
    EXPECT_EQ(Text(card + "top/grade/txtValue"), "2阶");
    Shot("equip-card");
    Tap(card + "btns/0");
    EXPECT_EQ(Text(card + "btns/0"), "卸下");
    Tap(card + "top/togLock");
    Tap("EquipInfoPage/mask");
    EXPECT_THAT(Names(), ElementsAre("青锋剑 [锁]"));

    RestartAndLogIn();
    EXPECT_TRUE(gameData().Find<DB_Equip>(guid)->is_lock);
    OpenFirstPiece();
    Tap(card + "btns/0");
    EXPECT_EQ(gameData().Find<DB_Equip>(guid)->equip_guid, 0);

    // Fills the places while the card still shows the piece just taken off, so the next tap asks
    // for one more than the realm allows.
    for (int worn = 0; worn < gameData().GetRealmLimits().EquipCount; ++worn) Own("流云刀", Worn);
    Tap(card + "btns/0");
    EXPECT_EQ(Tip(), "已到达当前等级的最大法宝佩戴数量");
    Tap("EquipInfoPage/mask", 0.5f, 23);  // The shade, far below its named strip.
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "EquipPage")) << "the shade closes it too";
}

TEST_F(EquipmentJourney, RefiningSpendsShardsUntilTheTenthTakes) {
    // Nine refinements make the next one the tenth, whose chance and bonus stand in row 10 of the
    // melting table.
    const auto piece = Own("青锋剑", [](DB_Equip& equip) { equip.enhanced_count = 9; });
    const auto& last = ConfigManager::Require<EquipMeltingConfig>(10);
    // One short of the price of six, so the first tap has to be refused.
    Give(Shard, 5);
    OpenFirstPiece();
    EXPECT_EQ(Text(card + "attr/lblMat/txtValue"), "5/6");
    EXPECT_EQ(Text(card + "btns/2"), "精炼(" + StringExtend::ToPercentage(last.SucRate) + ")");
    Tap(card + "btns/2");
    EXPECT_EQ(Tip(), "法宝碎片不足");

    // Refining is a matter of luck, so it is tried until it takes, 300 times at most. Each attempt
    // starts with six shards and has to end with none, whether it succeeds or fails. The five from
    // before do not add to them: Give sets the count held.
    for (int attempt = 0; attempt < 300 && piece->enhanced_count == 9; ++attempt) {
        Give(Shard, 6);
        Tap(card + "btns/2");
        ASSERT_EQ(Tip(), piece->enhanced_count == 9 ? "熔炼失败" : "熔炼成功");
        ASSERT_EQ(Text(card + "attr/lblMat/txtValue"), "0/6");
    }
    EXPECT_EQ(Text(card + "top/txtName"), "青锋剑+10");
    // The card had a third button for refining, at index 2; at the tenth level it is gone.
    EXPECT_EQ(RowCount(card + "btns"), 2);
    // AttrAdd counts in ten-thousandths and the division drops the rest: with 5000, a value of 7
    // would show 7+(3).
    const std::int64_t value = piece->attrs[0].GetValue();
    EXPECT_EQ(Text(card + "attr/listContent/0/lblName/txtValue"),
              fmt::format("{}+({})", value, value * last.AttrAdd / 10000));
}

TEST_F(EquipmentJourney, DismantlingAsksFirstAndPaysWhatItPromised) {
    Own("青锋剑", [](DB_Equip& equip) { equip.enhanced_count = 2; });
    OpenFirstPiece();
    Tap(card + "btns/1");
    EXPECT_EQ(Text("CommonConfirmPage/content/bg/txtTitle"), "分解:青锋剑+2");
    // Three times the six shards of an unrefined piece, for two refinements.
    EXPECT_EQ(Text("CommonConfirmPage/content/bg/txtContent"), "本次分解将获得18*法宝碎片");
    Tap("CommonConfirmPage/content/bg/btnCancel");
    // Cancelling may not pay anything, or the 18 below would be counted on top.
    EXPECT_EQ(Held(Shard), 0);

    Tap(card + "btns/1");
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "EquipPage", "RewardInfoPage"));
    EXPECT_EQ(Text("RewardInfoPage/content/rewards/0/txtCount"), "x18");
    EXPECT_EQ(Held(Shard), 18);
    EXPECT_THAT(Names(), testing::IsEmpty());
}

TEST_F(EquipmentJourney, SelectAllSparesLockedAndWornPiecesButAHandTickDoesNot) {
    Own("流云刀", Worn);
    Own("玄龟盾", Locked);
    Own("镇岳印", Locked);
    // With the worn piece in row 0 and the two locked ones in rows 1 and 2, these seven fill the
    // rows from 3 on.
    for (int plain = 0; plain < 7; ++plain) Own("铁剑");
    Tap("MainPage2/bottom/btnEquip");
    Tap("EquipPage/content/bottom/btnAllDec");
    EXPECT_EQ(Tip(), "没有选择任何装备");

    Tap(list + "top/toggle");
    // Ticks the second locked piece by hand, which the toggle at the top has passed over.
    Tap(list + "2/toggle");
    Shot("equip-ticked");
    Tap("EquipPage/content/bottom/btnAllDec");
    EXPECT_EQ(Pages().back(), "ProgressPage2");
    Wait(0.1);
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "EquipPage"));
    EXPECT_THAT(Names(), ElementsAre("流云刀", "玄龟盾 [锁]"));
    // Seven plain pieces and the locked one ticked by hand, at six shards each, make 48.
    EXPECT_EQ(Held(Shard), 8 * 6);

    RestartAndLogIn();
    EXPECT_EQ(gameData().FindAll<DB_Equip>().size(), 2);
}

TEST_F(EquipmentJourney, ABulkRefusalIsReportedAndTheRestGoOn) {
    // After this removal the piece is still listed but can no longer be dismantled, which gives
    // the run one refusal among its pieces.
    gameData().Remove(*Own("幻影剑"), false);
    Own("铁剑");
    Tap("MainPage2/bottom/btnEquip");
    Tap(list + "top/toggle");
    Tap("EquipPage/content/bottom/btnAllDec");
    EXPECT_EQ(Tip(), "分解失败:-1");
    EXPECT_THAT(Names(), ElementsAre("幻影剑"));
}

TEST_F(EquipmentJourney, ABulkDismantleRedrawsTheListOnceAtItsEnd) {
    for (int plain = 0; plain < 20; ++plain) Own("铁剑");
    Tap("MainPage2/bottom/btnEquip");
    Tap(list + "top/toggle");
    Tap("EquipPage/content/bottom/btnAllDec");
    RunFrame();
    // After one frame the run is under way: some pieces are gone from the data, while the list
    // still has its 20 rows. Redrawing for each piece would show here as a shorter list.
    EXPECT_LT(gameData().FindAll<DB_Equip>().size(), 20);
    EXPECT_EQ(Names().size(), 20);
    Shot("equip-dismantling");

    Wait(0.2);
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "EquipPage"));
    EXPECT_THAT(Names(), testing::IsEmpty());
    EXPECT_EQ(Held(Shard), 20 * 6);
}

TEST_F(EquipmentJourney, TheProgressBarGoesWhenTheListDoes) {
    for (int plain = 0; plain < 20; ++plain) Own("铁剑");
    Tap("MainPage2/bottom/btnEquip");
    Tap(list + "top/toggle");
    Tap("EquipPage/content/bottom/btnAllDec");
    // Closes the list in the middle of the run. The wait is as long as the one in which the test
    // above finishes all 20 pieces, so pieces left over show that the run ended with its page.
    Find("EquipPage")->GetComponent<BasePage>()->CloseSelf();
    Wait(0.2);
    EXPECT_THAT(Pages(), ElementsAre("MainPage2"));
    EXPECT_GT(gameData().FindAll<DB_Equip>().size(), 0);
}

}  // namespace
