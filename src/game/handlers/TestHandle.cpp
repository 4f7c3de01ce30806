/*
 * Grants and wipes records and stages battles for the current player on request. Some requests
 * have a handler of their own, while TEST_COMMON puts many operations behind one type; both lead
 * to the same small helpers. Helpers that edit a level or the role follow the change with
 * UpdateData, item grants go through AddItemDataAndUpdate or HandleRewardAndSyncData, and the
 * wipes clear a whole record type. The sparring battles set the session's formation against units
 * built from the player's own data and return the record of the fight.
 */
#include "game/handlers/TestHandle.h"

#include "core/random/EngineRandom.h"
#include "core/random/Random.h"
#include "game/common/BattleCommon.h"
#include "game/rank/RankCommon.h"
#include "game/share/Snapshot.h"
#include "protocol/codes/ShortNames.h"
#include "world/map/MapBattleUnits.h"

namespace GameLogic {

using RoundBattle::BattleFormation;
using ZelvoEngine::Random;

namespace {

constexpr std::uint32_t StackSize = 100;
constexpr std::uint32_t PurseSize = 100000;
// Ten hours.
constexpr std::uint32_t PlantSeconds = 36000;
constexpr int SparringPartners = 5;

constexpr int MinAdvertLs = 1000;
constexpr int AdvertLsLimit = 5000;  // excluded
constexpr int MaxAdvertPicks = 3;
constexpr int MaxAdvertCount = 3;

/// Materials and the first kind of each other class of items, and one item by name.
bool IsAdvertItem(const ItemInfoConfig& item) {
    constexpr int extraItemId = 20510011;
    return item.Type1 == 1 || item.Type2 == 1 || item.Id == extraItemId;
}

BattleFormation LineUp(const std::vector<RoundBattle::BattleUnitPtr>& units) {
    BattleFormation formation;
    formation.InsertBySort(units);
    return formation;
}

}  // namespace

void TestHandle::BindEvent() {
    Bind(&TestHandle::TEST_RANDOM_GONGFA);
    Bind(&TestHandle::GET_REWARDS);
    Bind(&TestHandle::CLEAR_ITEM);
    Bind(&TestHandle::TEST_RANDOM_EQUIP);
    Bind(&TestHandle::TEST_GET_ALLSKILL);
    Bind(&TestHandle::TEST_ALL_FUNC);
    Bind(&TestHandle::TEST_CLEAR_All);
    Bind(&TestHandle::TEST_GET_ALL_ITEM);
    Bind(&TestHandle::TEST_CLEAR_ALL_ITEM);
    Bind(&TestHandle::TEST_GET_ITEM);
    Bind(&TestHandle::TEST_COMMON);
}

CS_TEST_COMMON_RSP TestHandle::TEST_COMMON(const CS_TEST_COMMON_REQ& req) {
    CS_TEST_COMMON_RSP rsp;
    rsp.set_type(req.type());

    using Type = TestCommonType;
    // There is no default case: an unknown type changes nothing and gets back a response that
    // holds only its type.
    switch (static_cast<Type>(req.type())) {
        case Type::GetAllItem: GetAllItem(); break;
        case Type::ClearAllItem: ClearAllItem(); break;
        case Type::GetAllPet: GetAllPet(); break;
        case Type::ClearAllPet: ClearAllPet(); break;
        case Type::AddLevel: AddLevel(); break;
        case Type::ClearLevel: ClearLevel(); break;
        case Type::GetTargetItem: GetItem(req.arg1(), req.arg2()); break;
        case Type::GetLs: SetLs(PurseSize); break;
        case Type::ClearLs: SetLs(0); break;
        case Type::TestBattle: *rsp.mutable_record() = TestBattle(); break;
        case Type::ShareBattle: *rsp.mutable_record() = ShareBattle(); break;
        case Type::GetPlantTime:
        case Type::RandomEquip: AddToRole(&DB_Role::plant_add_time, PlantSeconds); break;
        case Type::RankTest:
            // Battle gives nullopt when the saved text holds no role, and the response then goes
            // out without a record.
            if (auto record = RankCommon::Battle(SqlManager::Test_GetJson()))
                *rsp.mutable_record() = std::move(*record);
            break;
        case Type::Ads_GetRandomLs: rsp.set_arg1(GrantAdvertLs()); break;
        case Type::Ads_GetRandomItem: *rsp.mutable_rewards() = GrantAdvertItems(); break;
    }
    return rsp;
}

CS_GET_REWARDS_RSP TestHandle::GET_REWARDS(const CS_GET_REWARDS_REQ&) {
    constexpr int skipPercent = 50;
    constexpr int minCount = 2;
    // Included: the draw passes maxCount + 1 as its upper bound, for counts of 2, 3 or 4.
    constexpr int maxCount = 4;

    CS_GET_REWARDS_RSP rsp;
    for (const auto* item : ConfigManager::GetConfigs<ItemInfoConfig>()) {
        // Each item is drawn on its own, so the number of rewards varies from call to call and may
        // be zero.
        if (EngineRandom::Range(0, 100) < skipPercent) continue;
        *rsp.add_rewards() = CreateItemReward(item->Id, EngineRandom::Range(minCount, maxCount + 1));
    }
    HandleRewardAndSyncData(rsp.rewards());
    return rsp;
}

CS_CLEAR_ITEM_RSP TestHandle::CLEAR_ITEM(const CS_CLEAR_ITEM_REQ&) {
    ClearAllItem();
    return {};
}

CS_TEST_RANDOM_GONGFA_RSP TestHandle::TEST_RANDOM_GONGFA(const CS_TEST_RANDOM_GONGFA_REQ&) {
    return {};
}

CS_TEST_RANDOM_EQUIP_RSP TestHandle::TEST_RANDOM_EQUIP(const CS_TEST_RANDOM_EQUIP_REQ&) {
    Debug::Log("TODO");
    return {};
}

CS_TEST_GET_ALLSKILL_RSP TestHandle::TEST_GET_ALLSKILL(const CS_TEST_GET_ALLSKILL_REQ&) {
    GetAllSkill();
    return {};
}

CS_TEST_ALL_FUNC_RSP TestHandle::TEST_ALL_FUNC(const CS_TEST_ALL_FUNC_REQ&) {
    FullLevel();
    GetAllSkill();
    GetAllItem();
    GetAllPet();
    return {};
}

CS_TEST_CLEAR_All_RSP TestHandle::TEST_CLEAR_All(const CS_TEST_CLEAR_All_REQ&) {
    // None of these calls resets the role's ls; that takes Type::ClearLs.
    ClearLevel();
    ClearAllItem();
    ClearSkill();
    ClearGongFa();
    ClearAllPet();
    return {};
}

CS_TEST_GET_ALL_ITEM_RSP TestHandle::TEST_GET_ALL_ITEM(const CS_TEST_GET_ALL_ITEM_REQ&) {
    GetAllItem();
    return {};
}

CS_TEST_CLEAR_ALL_ITEM_RSP TestHandle::TEST_CLEAR_ALL_ITEM(const CS_TEST_CLEAR_ALL_ITEM_REQ&) {
    ClearAllItem();
    return {};
}

CS_TEST_GET_ITEM_RSP TestHandle::TEST_GET_ITEM(const CS_TEST_GET_ITEM_REQ& req) {
    GetItem(req.config_id(), req.count());
    return {};
}

CS_BUY_GOODS_RSP TestHandle::BUY_GOODS(const CS_BUY_GOODS_REQ& req) {
    if (!ConfigManager::GetConfig<ItemInfoConfig>(req.goods_id())) return Refusal{-1};

    CS_BUY_GOODS_RSP rsp;
    *rsp.add_rewards() = CreateItemReward(req.goods_id(), req.count());
    HandleRewardAndSyncData(rsp.rewards());
    return rsp;
}

void TestHandle::GetItem(std::uint32_t configId, std::uint32_t count) {
    if (const auto* item = ConfigManager::GetConfig<ItemInfoConfig>(configId)) {
        AddItemDataAndUpdate(*item, count);
    } else {
        // Only the log tells of an unknown id, as both callers answer the same way as after a
        // grant.
        Debug::LogError(fmt::format("找不到道具:{}", configId));
    }
}

// Adds to what is held instead of topping it up, so two calls hand out 200 of each configured
// item.
void TestHandle::GetAllItem() {
    for (const auto* item : ConfigManager::GetConfigs<ItemInfoConfig>())
        AddItemDataAndUpdate(*item, StackSize);
}

void TestHandle::GetAllPet() {
    // Pets already held are not looked at, unlike the skills in GetAllSkill, so each call adds
    // another full set.
    for (const auto* monster : ConfigManager::GetConfigs<MonsterInfoConfig>()) {
        gameData().Add(DB_Pet::SimpleRandom(role_guid(), monster->Id));
    }
}

void TestHandle::GetAllSkill() {
    for (const auto* config : ConfigManager::GetConfigs<SkillConfig>()) {
        const auto id = static_cast<std::uint32_t>(config->Id);
        const auto isThisSkill = [id](const DB_Skill& held) { return held.config_id == id; };
        // Matching on config_id means a repeated call adds just the missing skills and leaves the
        // levels of held ones alone.
        if (!gameData().Exists<DB_Skill>(isThisSkill)) gameData().Add(DB_Skill(role_guid(), id));
    }
}

void TestHandle::AddLevel() {
    const auto level = GetLevelData(LevelType::Cultivation);
    // The next level needs a grade config, so at the last grade the call ends without a change.
    // Experience is kept here, while FullLevel sets it to 0.
    if (!ConfigManager::TryGetConfig<GradeInfoConfig>(level->lv + 1)) return;
    level->lv += 1;
    gameData().UpdateData(*level);
}

void TestHandle::FullLevel() {
    const auto level = GetLevelData(LevelType::Cultivation);
    const auto grades = ConfigManager::GetConfigs<GradeInfoConfig>();
    // back() on an empty list is undefined, so this test has to come first. The last entry is
    // taken as the highest grade, which relies on the configs being in ascending order of Id.
    if (grades.empty()) throw std::runtime_error("等级没有配置");
    level->lv = grades.back()->Id;
    level->exp = 0;
    gameData().UpdateData(*level);
}

void TestHandle::SetLs(std::uint32_t amount) {
    // Overwrites the balance instead of adding to it, so one method serves both the grant and the
    // wipe.
    role().ls = amount;
    gameData().UpdateData(role());
}

// The member pointer picks the field, which lets plant time and advert ls share one capped
// addition and one update.
void TestHandle::AddToRole(std::uint32_t DB_Role::*pool, std::uint32_t amount) {
    AddCapped(role().*pool, amount);
    gameData().UpdateData(role());
}

std::uint32_t TestHandle::GrantAdvertLs() {
    const auto amount = Random::NextUint(MinAdvertLs, AdvertLsLimit);
    AddToRole(&DB_Role::ls, amount);
    // TEST_COMMON passes this on as arg1, the only place where the client is told what was drawn.
    return amount;
}

RewardCollection::List TestHandle::GrantAdvertItems() {
    auto candidates = ConfigManager::GetConfigs<ItemInfoConfig>();
    // Filtering once before the loop limits every pick to advert items. At least one must remain,
    // because the picked pointer is dereferenced without a test.
    std::erase_if(candidates, [](const auto* item) { return !IsAdvertItem(*item); });

    RewardCollection rewards;
    for (int picks = Random::Next(1, MaxAdvertPicks); picks > 0; --picks) {
        // The loop does not take out an item once it is drawn, so the same one may come up twice.
        const auto* item = Random::GetRandom(candidates);
        rewards.Add(CreateItemReward(item->Id, Random::Next(1, MaxAdvertCount)));
    }
    HandleRewardAndSyncData(rewards.GetList());
    return rewards.GetList();
}

PB_BATTLE_RECORD TestHandle::TestBattle() {
    const auto attackers = session().GetBattleFormation();
    const auto& player = session().gameEntity()->Require<ZelvoEngine::Example::Map::PlayerComponent>();

    std::vector<RoundBattle::BattleUnitPtr> partners;
    // CreateTest is called for every partner, so that the line-up does not hold five pointers to
    // one unit.
    for (int i = 0; i < SparringPartners; ++i) partners.push_back(RoundBattle::CreateTest(player));
    return BattleCommon::Fight(attackers, LineUp(partners));
}

PB_BATTLE_RECORD TestHandle::ShareBattle() {
    const auto attackers = session().GetBattleFormation();
    // The lone opponent is made from the session's own share data, so this fight takes the player
    // through the snapshot, where TestBattle reads the live player component.
    return BattleCommon::Fight(attackers,
                               LineUp({RoundBattle::CreateTest(GameShare::GetPlayerShareData(session()))}));
}

}  // namespace GameLogic
