/*
 * Fights ranked battles against an opponent read from the text of a save, which travels inside the
 * request. The helpers put records into a store of their own and turn it into that text; the tests
 * then read the formation, the first round and the winner from the record in the response. A save
 * that cannot be used has to end without a response, without pushes and with the player's own
 * store unchanged.
 */
#include "protocol/codes/ShortNames.h"
#include "support/game/SessionFixture.h"

using namespace testing;
using namespace GameLogic;
using namespace SmallGame;

namespace {

class Rank : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        SignIn();
    }

    /// The text of a save that holds the role 苏晚 and these records.
    static std::string SaveWith(const auto&... records) {
        bool isStore = false;
        const auto save = JsonSql::GetJsonSql("", {}, isStore);
        DB_Role opponent;
        opponent.guid = OpponentGuid;
        opponent.name = "苏晚";
        // The role goes in first, then the records in the order of the arguments, one Insert each
        // through the fold over the comma.
        save->Insert(opponent);
        (save->Insert(records), ...);
        return save->ToString();
    }

    static CS_RANK_BATTLE_REQ Against(const std::string& save) {
        CS_RANK_BATTLE_REQ req;
        req.set_json(save);
        return req;
    }

    static DB_Level Cultivation(std::uint32_t lv) {
        DB_Level level(OpponentGuid, LevelType::Cultivation);
        level.lv = lv;
        return level;
    }

    /// A piece that gives 1000 health.
    static DB_Equip Armour(std::int64_t wearer, std::uint32_t attrType = 1) {
        DB_Equip equip(OpponentGuid);
        equip.equip_guid = wearer;
        equip.attrs.emplace_back(equip.guid, attrType, 1, 1);
        return equip;
    }

    static DB_Battle_Plan PlanWith(const DB_Pet& pet, std::initializer_list<std::uint32_t> slots) {
        DB_Battle_Plan plan(OpponentGuid, 0);
        // Each listed slot gets the same pet, and nothing checks the numbers, so tests can ask for
        // slots that do not exist or repeat one.
        for (const auto slot : slots) plan.battle_units.emplace_back(slot, FormationUnitType::Pet, pet.guid);
        return plan;
    }

    /// The hit points in each slot.
    static std::vector<std::uint32_t> Health(const PB_BATTLE_FORMATION& formation) {
        std::vector<std::uint32_t> points;
        // Empty slots are members too and count as 0, which keeps the index equal to the slot.
        for (const auto& unit : formation.members()) points.push_back(unit.hp());
        return points;
    }

    static constexpr std::int64_t OpponentGuid = 77;
};

TEST_F(Rank, ABareSaveFightsAloneAtLevelOneAndAWinPaysNothing) {
    SetLevel(LevelType::Cultivation, 10);
    // Asking for the plan makes it and pushes it; done here, that push cannot fall into the
    // battle.
    gameData().GetBattlePlan(0);

    const auto record = Send(Against(SaveWith())).record();
    EXPECT_THAT(Health(record.start().def()), ElementsAre(0, 0, 0, 0, 0, 0, 0, 1000, 0, 0));
    EXPECT_EQ(record.start().def().members(7).role_name(), "苏晚");
    EXPECT_TRUE(record.result().atk_is_win());
    EXPECT_THAT(Pushes(), IsEmpty());
}

TEST_F(Rank, AnOpponentBringsItsGearSkillsAndPetsButNoImprints) {
    DB_GongFa gongFa(OpponentGuid, GongFa::IronBody);
    gongFa.exp = 3300;
    gongFa.equip_type = GongFaEquipType::Less;
    const DB_Skill skill(OpponentGuid, Skill::Firestorm);
    DB_Pet pet(OpponentGuid + 1, Monster::Ghost);
    pet.attrs.emplace_back(pet.guid, BattleAttrType::Health, 50);
    DB_Share imprint(OpponentGuid);
    imprint.attrs = {{1, 5}};

    // Slot 4 takes the pet, while 7 stays with the opponent itself. The imprint in slot 0 and the
    // unknown pet 404 in slot 1 are left out, so both show 0 below.
    auto plan = PlanWith(pet, {4, 7});
    plan.battle_units.emplace_back(0, FormationUnitType::Share, imprint.guid);
    plan.battle_units.emplace_back(1, FormationUnitType::Pet, 404);
    plan.skills = {0, 404, skill.guid};
    const auto save = SaveWith(Cultivation(10), Armour(OpponentGuid), Armour(OpponentGuid + 1), gongFa, skill,
                               pet, imprint, plan);

    const auto record = Send(Against(save)).record();
    // 10000 come from level 10, 1000 from the armour that the opponent wears and 2000 from the
    // gongFa; the second armour has another wearer and adds nothing.
    EXPECT_THAT(Health(record.start().def()), ElementsAre(0, 0, 0, 0, 1500, 0, 0, 10000 + 1000 + 2000, 0, 0));
    EXPECT_EQ(record.proc().rounds(0).evt(0).skill_result().config_id(), 1u * Skill::Firestorm);
    EXPECT_FALSE(record.result().atk_is_win());
}

TEST_F(Rank, AHostileSaveGetsNoResponseAndChangesNothing) {
    auto pet = DB_Pet::SimpleRandom(OpponentGuid, Monster::Wolf);
    auto strangePet = pet;
    strangePet.config_id = 404;
    auto overRefined = Armour(OpponentGuid);
    overRefined.enhanced_count = 4'000'000'000;
    auto learnedPet = pet;
    learnedPet.skills.resize(1000, pet.skills.front());
    const DB_Skill skill(OpponentGuid, Skill::Slash);
    auto endlessPlan = PlanWith(pet, {});
    endlessPlan.skills.assign(1000, skill.guid);
    auto crowdedPlan = PlanWith(pet, {0});
    // One more than the ten slots of a formation.
    crowdedPlan.battle_units.resize(11, crowdedPlan.battle_units.front());
    // Replaces the row of level 2, so that a save at that level yields a fighter with 0 health.
    PutRows("BattleAttrNumber", R"({"Id": 2, "Health": 0})");
    const std::string saves[] = {
        "",
        "{}",
        "not a save",
        R"({"a":)" + std::string(1'000'000, '['),
        R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        SaveWith(Cultivation(0)),
        SaveWith(Cultivation(2)),  // without health
        SaveWith(Cultivation(4'000'000'000)),
        SaveWith(Armour(OpponentGuid, 4'000'000'000)),
        SaveWith(overRefined),
        SaveWith(skill, endlessPlan),
        SaveWith(pet, crowdedPlan),
        SaveWith(learnedPet, PlanWith(pet, {0})),
        SaveWith(strangePet, PlanWith(pet, {0})),
        SaveWith(pet, PlanWith(pet, {10})),
        SaveWith(pet, PlanWith(pet, {4'000'000'000})),
        SaveWith(pet, PlanWith(pet, {3, 3})),
    };
    const auto before = SqlManager::sql().ToString();
    for (const auto& save : saves) {
        EXPECT_THAT(SendFailing(Against(save)), Not(IsEmpty())) << "case " << &save - saves;
        EXPECT_THAT(Pushes(), IsEmpty());
    }
    EXPECT_EQ(SqlManager::sql().ToString(), before);
    log.TakeErrors();  // The store reports the texts that it cannot read.

    // Numbers that are merely absurd make a battle like any other.
    for (auto& aptitude : pet.attrs) aptitude.value = 4'000'000'000;
    // Aptitudes of 4'000'000'000 still fit an unsigned 32-bit number and, unlike the same figure
    // as a level or a slot, are accepted.
    EXPECT_TRUE(Send(Against(SaveWith(pet, PlanWith(pet, {0})))).has_record());
}

}  // namespace
