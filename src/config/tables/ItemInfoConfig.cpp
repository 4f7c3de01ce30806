/*
 * Parses an item's limits, effects and rollable attributes at load, and answers questions about
 * them from the parsed lists. OnLoad has to run first, because the effect lookups, the
 * breakthrough check and CheckContent read those lists and not the cells. Lookups by type go
 * through FirstOfType, so when a type is listed twice the first entry decides. The display texts
 * resolve ids through ConfigManager, which lets CheckContent use them to find broken references.
 */
#include "config/tables/ItemInfoConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "config/ConfigManager.h"
#include "config/GameColor.h"
#include "config/tables/CellParsing.h"
#include "engine/Log.h"

namespace {

// Calls each entry's type() as the projection of the search. The result points into the vector, so
// it is valid only while that vector is unchanged; null means that no entry has the type.
template <class Entry, class Type>
const Entry* FirstOfType(const std::vector<Entry>& entries, Type type) {
    const auto entry = std::ranges::find(entries, type, &Entry::type);
    return entry == entries.end() ? nullptr : &*entry;
}

// The reference leads into the table's own row. An id without a row throws, which is how a broken
// id in an effect surfaces.
template <class Row>
const std::string& NameOf(int id) {
    return ConfigManager::Require<Row>(id).Name;
}

}  // namespace

std::string ItemInfoConfig::ItemUseLimit::ToString() const {
    using enum UseLimitType;
    switch (type()) {
        case LimitState: return "境界限制:" + ConfigManager::GetLevelStateName(arg1());
        case GreaterAlchemyLevel: return ConfigManager::GetAlchemyLevelName(arg1()) + "以上";
        case GreaterCultivationLevel: return ConfigManager::GetLevelName(arg1()) + "以上";
        case LimitCultivationLevel: return "修为等级限制:" + ConfigManager::GetLevelName(arg1());
        case RangeCultivationLevel:
            return fmt::format("修为等级限制:{}到{}", ConfigManager::GetLevelName(arg1()),
                               ConfigManager::GetLevelName(arg2()));
    }
    // Each case returns, so this is reached only by a type that matches none of them.
    ThrowUnknownType();
}

std::string ItemInfoConfig::ItemUseEffect::ToString() const {
    using enum UseEffectType;
    switch (type()) {
        case AddCultivationExp: return fmt::format("修炼时间:+{}秒", arg1());
        case AddHp: return fmt::format("生命:+{}", arg1());
        case AddPower: return fmt::format("真气:+{}", arg1());
        case AddCultivationUpProbability: return "境界突破时概率提升:+" + StringExtend::ToPercentage(arg1());
        case LearnSkill: return "学会技能:" + NameOf<SkillConfig>(arg1());
        case LearnDanFang: return "学会丹方:" + NameOf<AlchemyFormulaConfig>(arg1());
        case AddPetExp: return fmt::format("灵宠修为:+{}", arg1());
        case RandomPet: return "随机获取一个灵兽";
        case LearnGongFa: return "学会功法:" + NameOf<GongFaInfoConfig>(arg1());
        case GetItemReward: return fmt::format("获取奖励:{}*{}", NameOf<ItemInfoConfig>(arg1()), arg2());
        case PetRandomSkillLevel: return "灵兽技能等级重新随机";
        case PetRandomAttrNum: return "灵兽资质数值重新随机";
    }
    ThrowUnknownType();
}

void ItemInfoConfig::OnLoad() {
    // Empty cells are valid here and give empty lists: an item may have no limit and no effect.
    limits_ = CellParsing::TypedEntries<ItemUseLimit>(UseLimit);
    effects_ = CellParsing::TypedEntries<ItemUseEffect>(UseEffect);
    // For all other items attrTypes_ stays empty and Attrs is not looked up.
    if (IsForgeMat != 1) return;

    std::vector<BattleAttrType> types;
    // No groups means no restriction, so the whole attribute list is taken.
    if (Attrs.empty()) types.assign(AllBattleAttrTypes.begin(), AllBattleAttrTypes.end());
    for (const int groupId : StringExtend::GetIntArray(Attrs)) {
        // A missing group row throws, and so does a group whose own cell is empty.
        const auto& group = ConfigManager::Require<AttrGroupConfig>(groupId).GetBattleAttrTypes();
        types.insert(types.end(), group.begin(), group.end());
    }
    // Stored only once complete, so a throw in the loop leaves the member as it was.
    attrTypes_ = std::move(types);
}

void ItemInfoConfig::CheckContent() const {
    using Engine::Log::Error;
    // GetForgeValue uses Level as the row id in the realm table, so a forging material needs a
    // real one.
    if (IsForgeMat == 1 && Level < 1) Error(fmt::format("该道具是炼器材料 但是等阶小于1 {} {}", Name, Id));

    const bool isSeed = Type1 == GameConst::ItemType_Other && Type2 == GameConst::Other_Seed;
    // Plants are keyed by the item id of their seedling, so the item's own Id is the one to look
    // up.
    if (isSeed && !ConfigManager::TryGetConfig<PlantInfoConfig>(Id))
        Error(fmt::format("道具没有对应的种子:{}", Id));

    if (Type1 == GameConst::ItemType_Consumable && effects_.empty()) {
        Error(fmt::format("该道具是消耗品 但是没有任何使用效果 {} {}", Name, Id));
    }

    // These throw for an unknown type or a missing row.
    for (const auto& limit : limits_) limit.ToString();
    for (const auto& effect : effects_) effect.ToString();

    // One of the two is enough. They are the only limits that IsCultivationUpProItem matches
    // against, so without them the item would apply at no level.
    const bool hasLevelLimit = FirstOfType(limits_, UseLimitType::RangeCultivationLevel) ||
                               FirstOfType(limits_, UseLimitType::LimitCultivationLevel);
    if (IsExistEffect(UseEffectType::AddCultivationUpProbability) && !hasLevelLimit) {
        Error(fmt::format("境界突破道具 缺少境界限制:{}", Id));
    }
    if (Icon.empty()) Error(fmt::format("{} {} Icon空", Id, Name));
}

bool ItemInfoConfig::IsExistEffect(UseEffectType type) const {
    return FirstOfType(effects_, type) != nullptr;
}

bool ItemInfoConfig::IsMonsterMat() const {
    return Type1 == GameConst::ItemType_Mat && Type2 == GameConst::Mat_YaoShou;
}

int ItemInfoConfig::GetForgeValue() const {
    if (IsForgeMat != 1) throw std::runtime_error(fmt::format("该道具不是炼器材料:{}", Id));
    return ConfigManager::Require<StateInfoConfig>(Level).MatForgeValue;
}

std::string ItemInfoConfig::GetColorName() const {
    return GameColor::WithQualityColor(Name, Quality);
}

std::string ItemInfoConfig::GetItemType1Name() const {
    return ConfigManager::GetConstName(ConfigManager::ItemType, Type1);
}

std::string ItemInfoConfig::GetAttrsString() const {
    // Mirrors OnLoad, where an empty cell allows every attribute.
    if (Attrs.empty()) return "所有词条";

    // The views borrow each group's Des from its table row; the text is copied only by the join.
    std::vector<std::string_view> lines;
    for (const int groupId : StringExtend::GetIntArray(Attrs)) {
        lines.push_back(ConfigManager::Require<AttrGroupConfig>(groupId).Des);
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

std::optional<int> ItemInfoConfig::IsCultivationUpProItem(int lv) const {
    const auto chance = TryGetAddCultivationUpProbability();
    if (!chance) return std::nullopt;

    const auto* range = FirstOfType(limits_, UseLimitType::RangeCultivationLevel);
    // Both bounds are included: a range of 10 to 20 accepts 10 and 20. At 21 the exact limit below
    // still gets its chance.
    if (range && range->arg1() <= lv && lv <= range->arg2()) return chance;

    const auto* exact = FirstOfType(limits_, UseLimitType::LimitCultivationLevel);
    return exact && exact->arg1() == lv ? chance : std::nullopt;
}

std::optional<int> ItemInfoConfig::GetPetExpValue() const {
    const bool isPill = Type1 == GameConst::ItemType_Consumable && Type2 == GameConst::Consumable_DanYao;
    return isPill ? TryGetPetExp() : std::nullopt;
}

std::optional<int> ItemInfoConfig::FirstEffect(UseEffectType type) const {
    const auto* effect = FirstOfType(effects_, type);
    // Only the first argument is passed on; for GetItemReward, for example, that is the item id
    // without the amount.
    return effect ? std::optional(effect->arg1()) : std::nullopt;
}

void GoodsConfig::CheckContent() const {
    ConfigManager::GetConfig<ItemInfoConfig>(Id);  // Logs an article that is no item.
}
