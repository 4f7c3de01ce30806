/*
 * Forges equipment from iron and fangs and checks refusals, the attributes and type of the piece,
 * and what a failure still gives. Chance is removed by Foretell, which moves the shared random
 * generator to a point where the next draw has the wanted outcome.
 */
#include "core/random/Random.h"
#include "protocol/codes/ShortNames.h"
#include "support/game/HandlerFixture.h"

namespace GameLogic {
namespace {

using namespace SmallGame;

class ForgingHandleTest : public HandlerFixture {
protected:
    /// Draws until the next forging will have the wanted outcome.
    static void Foretell(bool succeeds) {
        // The draw is tried on a copy, so looking ahead leaves the real generator where it is.
        // While the outcome is not the wanted one, the real generator moves on by one draw.
        auto& generator = ZelvoEngine::Random::Generator();
        while ((ZelvoEngine::SeededRandom(generator).Next(1, 10002) <= 7000) != succeeds) generator.Next(1);
    }
    CS_EQUIP_FORGE_RSP ForgeIronAndFang(bool succeeds) {
        Give(Item::Iron, 2);
        Give(Item::Fang, 2);
        // Comes right before the request, since any other draw in between would use up the
        // foretold one.
        Foretell(succeeds);
        return Send<CS_EQUIP_FORGE_REQ>("mats: [{0}, {1}, {0}]", Item::Iron, Item::Fang);
    }
};

TEST_F(ForgingHandleTest, RefusesBeforeItSpends) {
    Give(Item::Iron, 4);
    Give(Item::Herb, 1);
    EXPECT_EQ(Ret<CS_EQUIP_FORGE_REQ>(), -1);
    EXPECT_EQ(Ret<CS_EQUIP_FORGE_REQ>("mats: [{}, {}]", Item::Iron, Item::Fang), -2);
    // One herb is held but two are asked for.
    EXPECT_EQ(Ret<CS_EQUIP_FORGE_REQ>("mats: [{0}, {1}, {0}]", Item::Herb, Item::Iron), -3);
    EXPECT_EQ(Ret<CS_EQUIP_FORGE_REQ>("mats: [{}, {}]", Item::Iron, Item::Herb), -4);
    // Four irons are held, so the stock is not what refuses this.
    EXPECT_EQ(Ret<CS_EQUIP_FORGE_REQ>("mats: [{0}, {0}, {0}, {0}]", Item::Iron), -5);
}

TEST_F(ForgingHandleTest, EachUnitGivesOneAttributeAndTheAttributesDecideTheType) {
    PutRows("ItemInfo", R"({"Id": 1020001, "Attrs": "2"})");
    const struct {
        int ironAttr, fangAttr;
        const char* name;
    } cases[] = {{6, 25, "铁剑"}, {9, 6, "铁盾"}, {9, 11, "铜铃"}};
    for (const auto& c : cases) {
        // Each group holds a single attribute, so the draw from it is certain. Two 9s make a
        // shield beside a 6 but a bell beside an 11: the whole set decides the type.
        PutRows("AttrGroup", fmt::format(R"([{{"Id": 1, "Group": "{}"}}, {{"Id": 2, "Group": "{}"}}])",
                                         c.ironAttr, c.fangAttr));
        const auto rsp = ForgeIronAndFang(true);
        std::vector<int> attrs;
        for (const auto& attr : rsp.equip().attrs()) attrs.push_back(attr.attr_type());
        EXPECT_THAT(attrs, testing::ElementsAre(c.ironAttr, c.ironAttr, c.fangAttr));
        EXPECT_EQ(rsp.equip().name(), c.name);
        // Both irons are used up, so their stack is deleted, while one of two fangs remains.
        EXPECT_EQ(Pushes(),
                  (Names{"SYNC_DELETE_ITEM", "SYNC_UPDATE_ITEM", "SYNC_ADD_EQUIP", "SYNC_UPDATE_LEVEL"}));
    }
}

TEST_F(ForgingHandleTest, AFailedForgingStillCountsAndTeaches) {
    Put(DB_Task(role().guid, Task::Forge));
    // A failure teaches 3: 98 + 3 = 101, of which 100 pay for level 2 and 1 is left.
    SetLevel(LevelType::Forging, 1, 98);
    EXPECT_FALSE(ForgeIronAndFang(false).is_success());
    EXPECT_EQ(Pushes(),
              (Names{"SYNC_DELETE_ITEM", "SYNC_UPDATE_ITEM", "SYNC_UPDATE_TASK", "SYNC_UPDATE_LEVEL"}));
    EXPECT_EQ(std::pair(gameData().GetLevel(LevelType::Forging), gameData().GetExp(LevelType::Forging)),
              std::pair(2u, 1u));
}

}  // namespace
}  // namespace GameLogic
