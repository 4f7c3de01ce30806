// What the rules and the pages take for granted about the tables in assets/. docs/content.md gives the
// reasons.

#include <fstream>
#include <limits>
#include <map>
#include <set>

#include "config/ConfigManager.h"
#include "core/text/StringExtend.h"
#include "engine/TypeName.h"
#include "support/core/CoreFixture.h"

namespace {

using namespace GameConst;
using Kind = std::pair<int, int>;
using Target = SkillConfig::SkillTargetSelect;

constexpr int Realms = 9;
// A realm spans ten levels, so realm 3 is levels 21 to 30 and the last level is 90.
constexpr int TopLevel = 10 * Realms;
constexpr int MonsterTypes = 6;
constexpr int Gift = 2051002;
constexpr int BasicAttack = 10000;
// Held in 64 bits so that the sums compared with it are not themselves cut to 32.
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

template <class Row>
std::vector<const Row*> All() {
    return ConfigManager::GetConfigs<Row>();
}

template <class Row>
const Row& Get(ConfigId id) {
    return ConfigManager::Require<Row>(id);
}

/// Fails the test with the table, the row and the column of a breach.
template <class Row>
void Expect(bool holds, const Row& row, std::string_view column, std::string_view rule) {
    // The failure is not fatal: a test goes on and lists all breaches in one run, so code behind a
    // failed check still runs and has to cope with the bad row.
    if (!holds)
        ADD_FAILURE() << fmt::format("{} row {}, {}: {}", Engine::TypeName(typeid(Row)), row.Id, column,
                                     rule);
}

template <class Named, class Row>
void ExpectNames(const Row& row, std::string_view column, ConfigId id) {
    Expect(ConfigManager::TryGetConfig<Named>(id), row, column,
           fmt::format("{} has no row {}", Engine::TypeName(typeid(Named)), id.value));
}

template <class Row>
void ExpectRows(int first, int last) {
    for (int id = first; id <= last; ++id) {
        EXPECT_TRUE(ConfigManager::TryGetConfig<Row>(id))
            << Engine::TypeName(typeid(Row)) << " lacks row " << id;
    }
}

template <class Row, class Predicate>
int Count(Predicate matches) {
    return static_cast<int>(std::ranges::count_if(All<Row>(), [&](const Row* row) { return matches(*row); }));
}

Kind KindOf(const ItemInfoConfig& item) {
    // Pairs compare by Type1 first and Type2 second, which gives the order of the tabs in the shop
    // test.
    return {item.Type1, item.Type2};
}

int CountItems(Kind kind, int realm = 0) {
    return Count<ItemInfoConfig>(
        [&](const auto& item) { return KindOf(item) == kind && item.Level == realm; });
}

int SalePrice(int itemId) {
    // Seven tenths of the price, rounded down but never below 1: a price of 5 sells for 3, a price
    // of 1 for 1.
    return std::max(1, Get<ItemInfoConfig>(itemId).Price * 7 / 10);
}

/// Item ids and counts that opening the item gives.
std::map<int, int> ContentsOf(const ItemInfoConfig& item) {
    std::map<int, int> contents;
    for (const auto& effect : item.GetItemUseEffects()) {
        // arg1 is the item and arg2 the count. Effects that name the same item add up, and an item
        // with nothing inside gives an empty map.
        if (effect.type() == UseEffectType::GetItemReward) contents[effect.arg1()] += effect.arg2();
    }
    return contents;
}

/// Adds whatever can be opened, grown or made from `items`. Growing takes time, so it may be left out.
void AddWhatFollows(std::set<int>& items, bool withGrowing) {
    const auto add = [&](const auto& rewards) {
        for (const auto& reward : rewards) items.insert(reward.itemId);
    };
    // Runs until a whole pass adds nothing. Items are only ever added and the tables are finite,
    // so it ends. One pass is not enough, as a product may be the material of a recipe already
    // looked at.
    for (std::size_t known = 0; known != items.size();) {
        known = items.size();
        // A copy is walked because the set grows meanwhile; ids found in this pass wait for the
        // next one.
        for (const int id : std::set(items)) {
            const auto& item = Get<ItemInfoConfig>(id);
            for (const auto& [inside, count] : ContentsOf(item)) items.insert(inside);
            // A hatched pet can be released for pet pills, and forged equipment can be melted into
            // shards, though neither shows in the item's own contents.
            if (item.IsExistEffect(UseEffectType::RandomPet)) items.insert(ItemConst::PetDecItemConfigId);
            if (item.IsForgeMat) items.insert(ItemConst::EquipDecItemConfigId);
            if (withGrowing && item.Type1 == ItemType_Other) add(Get<PlantInfoConfig>(id).GetRewardDatas());
            if (const auto recipeId = item.TryGetDanFangId()) {
                const auto& recipe = Get<AlchemyFormulaConfig>(*recipeId);
                const auto isAtHand = [&](const auto& mat) { return items.contains(mat.itemId); };
                // The products count only once the item that teaches the recipe and all the
                // materials are in the set.
                if (std::ranges::all_of(recipe.GetMats(), isAtHand)) add(recipe.GetRewardDatas());
            }
        }
    }
}

std::set<int> Catalogue() {
    std::set<int> items;
    for (const auto* goods : All<GoodsConfig>()) items.insert(goods->Id);
    return items;
}

/// The most that a purchase brings back: sold as it is, opened, or hatched and released.
int ResaleValue(int itemId) {
    const auto& item = Get<ItemInfoConfig>(itemId);
    int opened = item.IsExistEffect(UseEffectType::RandomPet) ? SalePrice(ItemConst::PetDecItemConfigId) : 0;
    // Everything inside is valued at its own best, so nested packages are followed to the end. An
    // item that contained itself, directly or through others, would recurse without end. Three
    // items priced 20 inside bring 3 × 14 = 42, which loses to the 70 for selling a package priced
    // 100 unopened.
    for (const auto& [inside, count] : ContentsOf(item)) opened += count * ResaleValue(inside);
    return std::max(opened, SalePrice(itemId));
}

std::size_t CountConnectedNodes(const MapConfig& layout) {
    std::set<std::pair<int, int>> reached;
    std::vector<std::pair<int, int>> open{{layout.defaultX, layout.defaultY}};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        // Places are judged when taken from the stack, so the four straight neighbours can be
        // pushed blindly. The node test comes first, which keeps places without a node out of the
        // result. A place already reached fails to insert and is skipped, which ends the search.
        if (!layout.IsExistNode({x, y}) || !reached.emplace(x, y).second) continue;
        open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return reached.size();
}

/// The fixture fails a test in which anything logs an error, loading included.
class ShippedData : public CoreFixture {
protected:
    void StartServices() override {
        CoreFixture::StartServices();
        Start<ConfigManager>();
        ConfigManager::Init();
    }

    bool HasIcon(const std::string& name) const {
        return exists(environment.assetFolder / "Atlas" / "Icon" / (name + ".svg"));
    }
};

TEST_F(ShippedData, PassesTheRowsOwnChecksAndHasEveryIconAndName) {
    ConfigManager::CheckContent();
    for (const auto* item : All<ItemInfoConfig>()) {
        Expect(HasIcon(item->Icon), *item, "Icon", "no such icon");
        Expect(!item->Des.empty(), *item, "Des", "is empty");
        item->GetItemType1Name();
    }
    for (const std::string card : {"ren", "shoulei", "guizu", "lingzu", "feiqin", "haizu", "mozu"}) {
        EXPECT_TRUE(HasIcon("card_" + card)) << card;
    }
    // Called only for their failures: GetEquipTypeName, for one, throws and logs an error when the
    // constant is missing, and either fails the test.
    for (int type = 1; type <= MonsterTypes; ++type) ConfigManager::GetMonsterTypeName(type);
    for (std::uint32_t type = Equip_Attack; type <= Equip_Support; ++type)
        ConfigManager::GetEquipTypeName(type);

    std::ifstream words(environment.assetFolder / "Common" / "SensitiveWords.txt");
    int count = 0;
    // Each line of the file has to be found by the very list made from it. A blank line makes no
    // word, so it would fail here.
    for (std::string word; std::getline(words, word); ++count)
        EXPECT_TRUE(ConfigManager::CheckSensitiveWords(word)) << word;
    // A file that cannot be opened reads no lines, and the loop above would pass without checking
    // anything.
    EXPECT_GT(count, 0);
}

TEST_F(ShippedData, CoversEveryLevelRealmAndQuality) {
    ExpectRows<GradeInfoConfig>(1, TopLevel);
    ExpectRows<BattleAttrNumberConfig>(1, TopLevel);
    ExpectRows<PetInfoConfig>(1, TopLevel);
    ExpectRows<CultivationInfoConfig>(1, Realms);
    ExpectRows<StateInfoConfig>(1, Realms);
    ExpectRows<MonsterStateInfoConfig>(1, Realms);
    ExpectRows<BattleAttrConfig>(1, AllBattleAttrTypes.size());
    ExpectRows<AttrQualityValueConfig>(1, AllGameQualityTypes.size());
    ExpectRows<EquipMeltingConfig>(1, 10);
    ExpectRows<AlchemyInfoConfig>(1, 4);
    // Asking for ids 1 up to the number of rows proves that there are no gaps. MostEquipmentRolls
    // takes the last row for the highest.
    ExpectRows<ForgingInfoConfig>(1, static_cast<int>(All<ForgingInfoConfig>().size()));
    // Together with the rows asked for above, the exact size rules out a level beyond 90.
    EXPECT_EQ(All<GradeInfoConfig>().size(), TopLevel);

    for (int realm = 1; realm <= Realms; ++realm) {
        SCOPED_TRACE(fmt::format("realm {}", realm));
        EXPECT_GE(Count<GongFaInfoConfig>([&](const auto& row) { return row.Level == realm; }), 3);
        // An area counts for the realm that its LvLimit falls in, so a limit of 25 counts for
        // realm 3.
        EXPECT_GE(Count<BattleMapConfig>(
                      [&](const auto& row) { return ConfigManager::Level2State(row.LvLimit) == realm; }),
                  2);
        EXPECT_GE(CountItems({ItemType_Mat, Mat_KuangShi}, realm), 1);
        EXPECT_GE(CountItems({ItemType_Mat, Mat_YaoShou}, realm), 2);
    }
    for (int lv = 1; lv <= 4; ++lv)
        EXPECT_GE(ConfigManager::GetAlchemyFormulaConfigs(lv).size(), 5u) << "level " << lv;
    for (int type = Equip_Attack; type <= Equip_Support; ++type) {
        EXPECT_GE(Count<EquipNameConfig>([&](const auto& row) { return ToInt(row.Type) == type; }), 12);
    }
    EXPECT_GE(All<PlantInfoConfig>().size(), 12u);
}

TEST_F(ShippedData, HasTheRowsThatTheRulesNameById) {
    using namespace ItemConst;
    ExpectRows<SkillConfig>(BasicAttack, BasicAttack);
    ExpectRows<GongFaInfoConfig>(1, 1);
    ExpectRows<GongFaInfoConfig>(Init_GongFa_Id, Init_GongFa_Id);
    EXPECT_EQ(Get<ItemInfoConfig>(EquipDecItemConfigId).Name, "法宝碎片");
    for (const auto& [id, effect] :
         {std::pair(PetSkillRandomItemConfigId, UseEffectType::PetRandomSkillLevel),
          std::pair(PetAttrRandomItemConfigId, UseEffectType::PetRandomAttrNum)}) {
        const auto& item = Get<ItemInfoConfig>(id);
        Expect(item.Type1 == ItemType_Consumable && item.IsExistEffect(effect), item, "UseEffect",
               "must reroll");
    }
    const auto& petPill = Get<ItemInfoConfig>(PetDecItemConfigId);
    // The value is an optional, and an empty one compares as less than 0, so an item that is no
    // pill fails as well.
    Expect(petPill.GetPetExpValue() > 0, petPill, "UseEffect", "must be a pill that feeds pets");
}

TEST_F(ShippedData, TheGiftOpensEveryFeature) {
    const auto& gift = Get<ItemInfoConfig>(Gift);
    const auto holds = [&](auto matches) {
        // One kind of item has to meet the need alone, and an item with any use limit does not
        // count, as the limit might shut out the player who opens the gift.
        return std::ranges::any_of(ContentsOf(gift), [&](const auto& entry) {
            const auto& item = Get<ItemInfoConfig>(entry.first);
            return item.GetItemUseLimits().empty() && matches(item, entry.second);
        });
    };
    const auto& first = Get<GradeInfoConfig>(1);
    const auto breaksThrough = [&](const auto& item, int count) {
        // Multiplied before dividing, so that with whole numbers the remainders of single pills
        // add up to full rounds. An item without cultivation time counts as 0.
        return item.TryGetCultivationExp().value_or(0) * count / Cultivation_Round * first.ExpSpeed >=
               first.UpExp;
    };
    const auto teaches = [](const auto& item, int) { return item.TryGetSkillId().has_value(); };
    const auto hatches = [](const auto& item, int) { return item.IsExistEffect(UseEffectType::RandomPet); };
    const auto grows = [](const auto& item, int) { return KindOf(item) == Kind(ItemType_Other, Other_Seed); };
    const auto forges = [](const auto& item, int) {
        // IsForgeMat has to be asked first, as GetForgeValue throws for an item that is no forging
        // material. The limit compared with is that of realm 1 and forging row 1.
        return item.IsForgeMat && item.GetForgeValue() <= ConfigManager::GetForgeValue(1, 1);
    };
    Expect(holds(breaksThrough), gift, "UseEffect", "too few pills for a breakthrough");
    Expect(holds(teaches), gift, "UseEffect", "no skill");
    Expect(holds(hatches), gift, "UseEffect", "no pet");
    Expect(holds(grows), gift, "UseEffect", "no seedling");
    Expect(holds(forges), gift, "UseEffect", "no material within the starting forge limit");
}

TEST_F(ShippedData, EveryMonsterCanAppearAndDropsSomething) {
    for (const auto* monster : All<MonsterInfoConfig>()) {
        Expect(!monster->Des.empty(), *monster, "Des", "is empty");
        Expect(std::ranges::count(monster->GetSkillConfigs(), nullptr) == 0, *monster, "Skills",
               "no such skill");
        for (const auto type : monster->GetBattleAttrTypes())
            ExpectNames<BattleAttrConfig>(*monster, "Attr", type);
        for (const int realm : monster->GetStates()) ExpectNames<StateInfoConfig>(*monster, "State", realm);
    }
    for (const auto* mix : All<MonsterStateInfoConfig>()) {
        for (const auto& entry : StringExtend::Split(mix->QualityArray, ';')) {
            // The third number of quality, weight, offset. Ten offsets fit the ten levels of a
            // realm.
            const int offset = StringExtend::GetIntArray(entry, ',').at(2);
            Expect(offset >= 0 && offset <= 9, *mix, "QualityArray", "a level offset is 0 to 9");
        }
        // Both look-ups log what they miss.
        for (int type = 1; type <= MonsterTypes; ++type) {
            const auto* monster = ConfigManager::GetRandomMonsterByTypeAndState(type, mix->Id);
            // A null has already been logged and thereby fails the test; this only avoids
            // following it.
            if (!monster) continue;
            // The realm's last level stands for all ten, since the drop lists go by realm.
            for (const auto quality : mix->GetGameQualityTypes())
                ConfigManager::GetMonsterReward(*monster, 10 * mix->Id, quality);
        }
    }
    for (const auto* list : All<MonsterCommonReward>()) {
        Expect(list->GetRewardDatas().size() <= 3, *list, "Reward",
               "nearly everything drops, so keep it short");
        for (const auto& drop : list->GetRewardDatas()) {
            Expect(drop.value < RateScale / 2, *list, "Reward", "a chance stays below 5000");
        }
    }
    for (const auto* area : All<BattleMapConfig>()) {
        Expect(!area->GetMonsterTypes().empty(), *area, "MonsterTypes", "is empty");
        for (const int type : area->GetMonsterTypes())
            Expect(type >= 1 && type <= MonsterTypes, *area, "MonsterTypes", "no such type");
        ExpectNames<GradeInfoConfig>(*area, "LvLimit", area->LvLimit);
        ExpectNames<GradeInfoConfig>(*area, "MonsterMaxLv", area->MonsterMaxLv);
    }
}

TEST_F(ShippedData, SkillsOnlyHurtTheOtherSide) {
    const std::set enemies{Target::ForwardTarget, Target::AllTarget, Target::RandomTarget,
                           Target::FrontTarget};
    for (const auto* skill : All<SkillConfig>()) {
        Expect(skill->MaxLevel >= 1 && skill->MaxLevel <= 10, *skill, "MaxLevel", "is 1 to 10");
        // This walks the levels that were loaded. A missing one logs an error on loading, which
        // already fails the test.
        for (const auto* level : skill->GetSkillEffectConfig()) {
            const bool isRandom = level->Target == Target::RandomTarget;
            const bool isSingle =
                level->Target == Target::ForwardTarget || (isRandom && level->RandomCount == 1);
            Expect(enemies.contains(level->Target), *level, "Target", "must be the enemy");
            Expect(!isRandom || level->RandomCount > 0, *level, "RandomCount", "picks nobody");
            Expect(isSingle || level->Animation == SkillConfig::SkillAnimation::Default, *level, "Animation",
                   "the multi-hit needs a single target");
            for (const auto& effect : level->GetSkillEffects()) {
                // The text is built whether or not the check holds, so an effect that cannot be
                // described fails here as well.
                Expect(effect.DamageFactor > 0, *level, "EffectArg", effect.ToString() + " does no damage");
            }
        }
    }
    EXPECT_GT(All<SkillConfig>().size(), 36u);
    EXPECT_GE(Count<SkillConfig>([](const auto& skill) { return skill.IsPetSkill == 1; }), 12);
}

TEST_F(ShippedData, TasksAreDailyAndCounted) {
    for (const auto* task : All<TaskInfoConfig>()) {
        Expect(task->IsDailyTask(), *task, "Type", "only daily tasks are handed out");
        ExpectNames<TaskDesConfig>(*task, "Id", task->Id);
        for (const auto& target : task->GetTargets()) {
            // Compares by enumerator order, so the counted kinds have to stay adjacent, from 3 to
            // 6.
            const bool isCounted =
                target.type() >= TaskTargetType::BattleWin && target.type() <= TaskTargetType::ForgingSuc;
            Expect(isCounted, *task, "Target", "only targets 3 to 6 are counted");
        }
        for (const auto& reward : task->GetRewards())
            EXPECT_NO_THROW(reward.ToString()) << "Rewards of task " << task->Id;
    }
    EXPECT_GE(All<TaskInfoConfig>().size(), 8u);
}

TEST_F(ShippedData, TheTowerCanBeClimbedAndSuppliesPets) {
    int number = 0;
    for (const auto* floor : All<TowerInfoConfig>()) {
        // The number advances on every row, so the rows have to come in order of Id. After a gap,
        // as in 1, 2, 4, each later floor is reported too: 4 is not 3, 5 is not 4.
        Expect(floor->Id == ++number, *floor, "Id", "floors run from 1 without gaps");
        Expect(floor->NextNum >= 1 && floor->NextNum <= 10, *floor, "NextNum", "is 1 to 10");
        Expect(floor->DropAddValue > 0, *floor, "DropAddValue", "is above 0");
        ExpectNames<GradeInfoConfig>(*floor, "MonsterLv", floor->MonsterLv);
        for (const int id : {ItemConst::PetSkillRandomItemConfigId, ItemConst::PetAttrRandomItemConfigId,
                             ItemConst::PetDecItemConfigId}) {
            Expect(
                std::ranges::count(floor->GetRewardDatas(), id, &BaseConfig::ProbabilityRangeReward::itemId),
                *floor, "Reward", fmt::format("lacks item {}", id));
        }
    }
    EXPECT_GE(number, 60);
}

TEST_F(ShippedData, EveryItemCanBeObtainedAndEveryBookExists) {
    std::set<int> items = Catalogue();
    items.insert(Gift);
    const auto addRewards = [&](const auto& rows) {
        for (const auto* row : rows) {
            for (const auto& reward : row->GetRewardDatas()) {
                ExpectNames<ItemInfoConfig>(*row, "Reward", reward.itemId);
                Expect(reward.minCount >= 1 && reward.minCount <= reward.maxCount, *row, "Reward",
                       "bad counts");
                // Rewards that carry a chance are obtainable outright. Others are only checked
                // here, because their yield needs a seed or materials first, and AddWhatFollows
                // adds it when those are in the set. The lambda is generic, so for a type without
                // value the condition is false and not a compile error.
                if constexpr (requires { reward.value; }) items.insert(reward.itemId);
            }
        }
    };
    addRewards(All<MonsterCommonReward>());
    addRewards(All<TowerInfoConfig>());
    addRewards(All<PlantInfoConfig>());
    addRewards(All<AlchemyFormulaConfig>());
    for (const auto* recipe : All<AlchemyFormulaConfig>()) {
        for (const auto& mat : recipe->GetMats())
            ExpectNames<ItemInfoConfig>(*recipe, "MatArray", mat.itemId);
        // An item that teaches no recipe gives an empty optional, which equals no id.
        Expect(Count<ItemInfoConfig>([&](const auto& item) { return item.TryGetDanFangId() == recipe->Id; }),
               *recipe, "Id", "no item teaches it");
    }
    for (const auto* gongFa : All<GongFaInfoConfig>()) {
        const bool isTaught =
            Count<ItemInfoConfig>([&](const auto& item) { return item.TryGetGongFaId() == gongFa->Id; });
        Expect(isTaught || gongFa->Id == Init_GongFa_Id, *gongFa, "Id", "no item teaches it");
    }
    for (const auto* herb : All<PlantInfoConfig>()) ExpectNames<ItemInfoConfig>(*herb, "Id", herb->Id);
    for (const auto* item : All<ItemInfoConfig>()) {
        if (KindOf(*item) != Kind(ItemType_Mat, Mat_KuangShi)) continue;
        Expect(ToInt(item->Quality) * item->Level < 100, *item, "Level",
               "an ore's Quality × Level stays below 100");
        items.insert(item->Id);  // The daily goods.
    }

    // Goes after all the sources, since it builds on everything gathered before. Growing is
    // allowed here, as an item that takes time to get can still be got.
    AddWhatFollows(items, true);
    for (const auto* item : All<ItemInfoConfig>()) {
        Expect(items.contains(item->Id), *item, "Id", "cannot be obtained");
        Expect(item->Price > 0, *item, "Price", "is above 0");
    }
}

TEST_F(ShippedData, TheShopFillsItsTabsAndMintsNoMoney) {
    std::set<Kind> tabs;
    bool sellsPets = false;
    for (const int id : Catalogue()) {
        const auto& item = Get<ItemInfoConfig>(id);
        tabs.insert(KindOf(item));
        sellsPets |= item.IsExistEffect(UseEffectType::RandomPet);
        // Strictly below the price, so an item priced 1 fails: it would sell for 1 again. From 2
        // upwards the plain sale is always a loss, and only the contents can break the rule.
        Expect(ResaleValue(id) < item.Price, item, "Price", "can be sold back at a profit");
    }
    // The set has to match exactly, in the order of the pairs: an empty tab fails, and so does a
    // kind of goods without a tab.
    EXPECT_THAT(tabs, testing::ElementsAre(Kind(2, Consumable_DanFang), Kind(2, Consumable_GongFa),
                                           Kind(2, Consumable_Skill), Kind(2, Consumable_Other),
                                           Kind(3, Other_Seed)));
    EXPECT_TRUE(sellsPets);

    // Whatever money alone can buy, without end, must not be enough for a pill or a piece of equipment.
    std::set<int> unlimited = Catalogue();
    AddWhatFollows(unlimited, false);
    const auto isUnlimited = [&](const auto& mat) { return unlimited.contains(mat.itemId); };
    for (const auto* recipe : All<AlchemyFormulaConfig>()) {
        // One scarce material is enough. A recipe without materials fails, as all_of holds for an
        // empty list.
        Expect(!std::ranges::all_of(recipe->GetMats(), isUnlimited), *recipe, "MatArray",
               "needs nothing scarce");
    }
    for (const int id : unlimited) {
        const auto& item = Get<ItemInfoConfig>(id);
        Expect(!item.IsForgeMat, item, "IsForgeMat", "the catalogue sells no forging material");
    }
}

TEST_F(ShippedData, MapsAreConnectedAndTheirNodesKnown) {
    for (const auto* map : All<MapInfoConfig>()) {
        // value() throws when there is no layout for the path, which ends the test at that row.
        const auto layout = ConfigManager::GetMapConfig(map->Path).value();
        // Reached places are counted once each, so two nodes on one place fail just as an island
        // does, and so does a start that is not on a node.
        Expect(CountConnectedNodes(layout) == layout.nodes.size(), *map, "Path",
               "not every node can be reached");
        for (const auto& node : layout.nodes) {
            Expect(ConfigManager::GetMapNodeInfoConfig(node.name), *map, "Path",
                   "no row for the node " + node.name);
            for (const int npc : node.npcs) ExpectNames<NPCInfoConfig>(*map, "Path", npc);
        }
    }
    for (const auto* node : All<MapNodeInfoConfig>()) {
        // Both lists are empty or both are filled; one alone would give monsters without a realm
        // or realms without monsters.
        Expect(node->GetMonsterTypes().empty() == node->GetMonsterStates().empty(), *node, "MonsterStates",
               "goes with MonsterTypes");
        for (const int realm : node->GetMonsterStates())
            ExpectNames<StateInfoConfig>(*node, "MonsterStates", realm);
        for (const int type : node->GetMonsterTypes())
            Expect(type >= 1 && type <= MonsterTypes, *node, "MonsterTypes", "no such type");
    }
    EXPECT_EQ(Get<MapInfoConfig>(1).Path, "Map1");
    EXPECT_GE(ConfigManager::GetMapConfig("Map1").value().nodes.size(), 25u);
    EXPECT_GE(All<MapInfoConfig>().size(), 2u);
}

/// The most attributes of top-realm worth that the pieces worn can carry, all of them rolling one type.
std::int64_t MostEquipmentRolls() {
    // The last row is taken for the highest forging level, which needs ordered ids and a table
    // that is not empty.
    const int limit = ConfigManager::GetForgeValue(Realms, All<ForgingInfoConfig>().back()->Id);
    const auto& realm = Get<StateInfoConfig>(Realms);
    // The count of materials goes one above the quotient: a limit of 100 with materials of 30
    // gives 3 + 1 = 4 rolls a piece. That errs on the high side, as an upper bound should.
    return realm.EquipCount * (limit / realm.MatForgeValue + 1);
}

TEST_F(ShippedData, NothingOverflowsAtTheTop) {
    const auto& best = Get<AttrQualityValueConfig>(GameQualityType::Divine);
    const auto& realm = Get<StateInfoConfig>(Realms);
    const std::int64_t refined = RateScale + Get<EquipMeltingConfig>(10).AttrAdd;
    const std::int64_t extra =
        ConfigManager::GetStateAndQualityExtraAttrValue(Realms, GameQualityType::Divine);
    for (const auto type : AllBattleAttrTypes) {
        const auto& weights = Get<BattleAttrConfig>(type);
        // Kept in 64 bits, so the products below can outgrow 32 bits without wrapping and still be
        // compared with the limit.
        const std::int64_t number = ConfigManager::GetBattleAttrNumber(TopLevel, type);
        const std::int64_t level = number * weights.CultivationValue;
        const std::int64_t weighted = number * weights.EquipValue;
        // The weights are in ten-thousandths. With a number of 1000, an EquipValue of 20000 and an
        // EquipAttrValue of 15000, weighted is 20,000,000, divided it is 2000, and the roll is
        // 30,000,000, which stands for 3000 until the last division.
        const std::int64_t roll = weighted / RateScale * best.EquipAttrValue;
        Expect(level <= Int32Max, weights, "CultivationValue", "times the top number overflows");
        Expect(weighted <= Int32Max && roll <= Int32Max, weights, "EquipValue",
               "times the top number overflows");

        const std::int64_t gongFa =
            number * weights.GongFaValue / RateScale * best.GongFaValue * (realm.GongfaCount + 1);
        // All three parts are still scaled by 10000 here and are brought down once, at the end.
        const std::int64_t player =
            (level + gongFa + roll * MostEquipmentRolls() * refined / RateScale) / RateScale;
        // More than the strongest idle monster, at 2.3 times its numbers, and than any pet.
        const std::int64_t monster = 3 * (level + number * extra) / RateScale;
        // Speed is multiplied by up to 10000; a critical damage is added to twice a critical defence.
        const std::int64_t factor = type == BattleAttrType::Speed ? RateScale : 3;
        // The room left depends on the factor: at 3 the larger value may reach 715,827,882, while
        // Speed stops at 214,748.
        Expect(std::max(player, monster) * factor <= Int32Max, Get<BattleAttrNumberConfig>(TopLevel),
               EnumName(type), "overflows in battle");
    }
    for (const auto* grade : All<GradeInfoConfig>()) {
        const std::int64_t held = std::int64_t{grade->UpExp} * Cultivation_Max_Exp;
        // A quarter of the best GongFaValue is added as a bonus rate: a value of 20000 gives 5000,
        // so the held experience grows by half.
        const std::int64_t fullGongFa = held * (RateScale + best.GongFaValue / 4) / RateScale;
        Expect(grade->UpExp > 0 && fullGongFa <= Int32Max, *grade, "UpExp",
               "a gong fa's full experience overflows");
    }
    // Runs across the levels, so the check on each one covers the sum of all up to it.
    std::int64_t petExp = 0;
    for (const auto* level : All<PetInfoConfig>()) {
        petExp += level->UpExp;
        Expect(level->UpExp > 0 && petExp <= Int32Max, *level, "UpExp", "the sum overflows");
    }
}

}  // namespace
