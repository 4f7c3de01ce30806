/*
 * Wears, takes off, dismantles and refines pieces of equipment, checking return codes, pushes and
 * the shards left. Piece stores a ready record and returns it shared, so tests see the handler's
 * changes on the same object.
 */
#include "protocol/codes/ShortNames.h"
#include "support/game/HandlerFixture.h"

namespace GameLogic {
namespace {

using namespace SmallGame;

class EquipHandleTest : public HandlerFixture {
protected:
    /// Of quality 3 and level 2, so that a refinement costs 6 shards.
    static std::shared_ptr<DB_Equip> Piece(std::uint32_t refinements = 0) {
        DB_Equip equip(role().guid);
        equip.quality = GameQualityType::Spiritual;
        equip.name = "铁剑";
        equip.lv = 2;
        equip.enhanced_count = refinements;
        return Put(equip);
    }
};

TEST_F(EquipHandleTest, TheRealmLimitsWhatIsWornByEitherRequest) {
    const auto first = Piece();
    const auto fourth = Piece();
    EXPECT_EQ(Ret<CS_EQUIP_UP_REQ>("guid: 1"), -1);
    EXPECT_EQ(Ret<CS_EQUIP_DOWN_REQ>("guid: 1"), -1);
    EXPECT_EQ(Ret<CS_BATTLE_PLAN_UP_EQUIP_REQ>("guid: 1"), -2);
    // Three worn pieces reach the limit of the realm, so the fourth is refused with -3 by both
    // requests.
    for (const auto& piece : {first, Piece(), Piece()})
        EXPECT_EQ(Ret<CS_EQUIP_UP_REQ>("guid: {}", piece->guid), 0);
    EXPECT_EQ(Ret<CS_EQUIP_UP_REQ>("guid: {}", first->guid), -2);
    EXPECT_EQ(Ret<CS_EQUIP_UP_REQ>("guid: {}", fourth->guid), -3);
    EXPECT_EQ(Ret<CS_BATTLE_PLAN_UP_EQUIP_REQ>("guid: {}", fourth->guid), -3);

    EXPECT_EQ(Ret<CS_EQUIP_DOWN_REQ>("guid: {}", fourth->guid), -2);
    // Taking one off makes room, and the other request may fill it: the two share one limit. A
    // worn piece carries the role's guid in equip_guid.
    EXPECT_EQ(Ret<CS_EQUIP_DOWN_REQ>("guid: {}", first->guid), 0);
    EXPECT_EQ(Ret<CS_BATTLE_PLAN_UP_EQUIP_REQ>("guid: {}", fourth->guid), 0);
    EXPECT_EQ(Pushes(), Names{"SYNC_UPDATE_EQUIP"});
    EXPECT_EQ(fourth->equip_guid, role().guid);
}

TEST_F(EquipHandleTest, DismantlingIgnoresTheLockAndStopsAtAnUnknownPiece) {
    const auto locked = Piece(2);
    const auto spared = Piece();
    EXPECT_EQ(Send<CS_EQUIP_ENHANCE_REQ>("guid: {} type: 2", locked->guid).type(), 2);
    EXPECT_TRUE(locked->is_lock);

    // The guids are handled in order. The locked piece is dismantled and paid for before the
    // unknown guid 1 ends the request, so the answer holds rewards together with -1, and the piece
    // after it stays.
    const auto rsp = Send<CS_EQUIP_DEC_REQ>("guids: [{}, 1, {}]", locked->guid, spared->guid);
    EXPECT_EQ(rsp.ret(), -1);
    EXPECT_EQ(Listed(rsp.rewards()), "1:1041001:18");
    EXPECT_EQ(Pushes(), (Names{"SYNC_ADD_ITEM", "SYNC_DELETE_EQUIP"}));
    EXPECT_THAT(gameData().FindAll<DB_Equip>(), testing::ElementsAre(spared));
}

TEST_F(EquipHandleTest, RefiningCostsShardsEvenWhenItFails) {
    const auto piece = Piece(9);
    const auto refine = [&] { return Send<CS_EQUIP_ENHANCE_REQ>("guid: {} type: 1", piece->guid); };
    // Holding no shards gives -3, while holding 5 of the 6 needed gives -4.
    EXPECT_EQ(refine().ret(), -3);
    Give(Item::Shard, 5);
    EXPECT_EQ(refine().ret(), -4);
    EXPECT_EQ(refine().type(), 1);

    // Give sets the amount, so the 5 from before do not count: 13 - 6 for the failure - 6 for the
    // success leaves 1. Row 10 is used because the piece goes from 9 to 10.
    Give(Item::Shard, 13);
    PutRows("EquipMelting", R"({"Id": 10, "SucRate": 0})");
    EXPECT_FALSE(refine().suc());
    EXPECT_EQ(Pushes(), Names{"SYNC_UPDATE_ITEM"});
    PutRows("EquipMelting", R"({"Id": 10, "SucRate": 10001})");
    EXPECT_TRUE(refine().suc());
    EXPECT_EQ(Pushes(), (Names{"SYNC_UPDATE_ITEM", "SYNC_UPDATE_EQUIP"}));
    EXPECT_EQ(std::pair(piece->enhanced_count, CountOf(Item::Shard)), std::pair(10u, 1u));
    // One shard would be too few anyway, but the answer is -2 and not -4: the top of the
    // refinements is checked before the cost.
    EXPECT_EQ(refine().ret(), -2);
}

}  // namespace
}  // namespace GameLogic
