/*
 * Turns items, equipment and rewards into the texts that pages show, and decides whether the
 * player may use an item. What the player has learned and reached is read from the client's
 * managers at the moment of the call, so a text made earlier does not follow later changes.
 * CheckLimit judges one use limit and serves both the coloured list of conditions and the overall
 * check, which keeps the two in agreement.
 */
#include "ui/text/ItemText.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/Mirrors.h"
#include "config/GameColor.h"
#include "engine/Log.h"
#include "engine/view/Markup.h"
#include "protocol/codes/ShortNames.h"
#include "ui/text/CommonText.h"

namespace {

// The first id that the item has settles the answer; the later kinds are then not consulted. An
// item with none of the three ids teaches nothing and counts as not learned.
bool IsLearned(const ItemInfoConfig& config) {
    if (const auto id = config.TryGetDanFangId()) return DanfangManager::IsExist(*id);
    if (const auto id = config.TryGetSkillId()) return SkillManager::IsExist(*id);
    if (const auto id = config.TryGetGongFaId()) return GongFaManager::IsExist(*id);
    return false;
}

std::int64_t Level(LevelType type) {
    return LevelManager::GetLevel(type);
}

}  // namespace

std::string GetEquipName(const PB_EQUIP& equip) {
    // The piece may be another player's, and its name anything at all.
    const auto name = Engine::Markup::Literal(equip.name());
    // The count is appended after the name has been made literal, so markup in the name cannot
    // swallow it.
    return equip.enhanced_count() == 0 ? name : fmt::format("{0}+{1}", name, equip.enhanced_count());
}

std::string GetItemName(const ItemInfoConfig& config) {
    return IsLearned(config) ? config.Name + "(已学会)" : config.Name;
}

std::optional<std::string> GetRewardName(const PB_REWARD& reward) {
    // The type arrives as a plain number and may match none of the cases, so the switch has no
    // default and an unknown one falls through to the log below.
    switch (static_cast<TaskRewardType>(reward.type())) {
        case TaskRewardType::Item:
            return ConfigManager::Require<ItemInfoConfig>(reward.arg1()).GetColorName();
        case TaskRewardType::Exp: return ConfigManager::GetExpName(reward.arg1());
        case TaskRewardType::Money: return ConfigManager::GetMoneyName(reward.arg1());
    }
    Engine::Log::Error(fmt::format("TODO {}", reward.type()));
    return std::nullopt;
}

std::string GetItemDesc(const ItemInfoConfig& config) {
    // The line break is added even if there is no extra text, so the result then ends in an empty
    // line.
    return (config.Des.empty() ? "暂无描述" : config.Des) + '\n' + GetExptendDes(config);
}

std::string GetExptendDes(const ItemInfoConfig& config) {
    const auto id = config.TryGetGongFaId();
    // The other two ids take precedence, in keeping with IsLearned: an item that also has one of
    // them is not described as a gong fa book.
    if (!id || config.TryGetDanFangId() || config.TryGetSkillId()) return {};

    const auto& gongFa = ConfigManager::Require<GongFaInfoConfig>(*id);
    return fmt::format(
        "修炼等级:{}\n最大等级:{}\n修炼速度:{}\n提供属性:{}\n", ConfigManager::GetLevelName(gongFa.LvLimit),
        ConfigManager::GetLevelName(gongFa.MaxLv()), gongFa.GetSpeedName(), gongFa.GetAttrsName());
}

std::vector<InfoRow> GetItemInfos(const ItemInfoConfig& config) {
    std::vector<InfoRow> rows{{"名称:", config.GetColorName()}, {"类型:", config.GetItemType1Name()}};
    // The two blocks are independent: a consumable that is also a forging material gets all four
    // extra rows, after the name and type that each item has.
    if (config.IsForgeMat == 1) {
        rows.push_back({"炼器属性:", config.GetAttrsString()});
        rows.push_back({"等阶:", fmt::format("{}阶", config.Level)});
    }
    if (config.Type1 == GameConst::ItemType_Consumable) {
        rows.push_back({"使用效果:", GetEffectName(config)});
        rows.push_back({"使用条件:", GetLimitName(config)});
    }
    return rows;
}

std::string GetEffectName(const ItemInfoConfig& config) {
    return JoinLines(config.GetItemUseEffects(), &ItemInfoConfig::ItemUseEffect::ToString);
}

std::string GetLimitName(const ItemInfoConfig& config) {
    // JoinLines would give an empty text for no limits, so that case gets a word of its own.
    if (config.GetItemUseLimits().empty()) return "无";
    return JoinLines(config.GetItemUseLimits(), [](const auto& limit) {
        return GetColorText(limit.ToString(), CheckLimit(limit) ? Color::White() : GameColor::TipColor);
    });
}

bool CheckLimit(const ItemInfoConfig::ItemUseLimit& limit) {
    switch (limit.type()) {
        // The two sides may differ in signedness, and cmp_equal compares their values without
        // converting a negative one into a large positive one.
        case UseLimitType::LimitState: return std::cmp_equal(LevelManager::GetRoleState(), limit.arg1());
        case UseLimitType::GreaterAlchemyLevel: return Level(LevelType::Alchemy) >= limit.arg1();
        case UseLimitType::GreaterCultivationLevel: return Level(LevelType::Cultivation) >= limit.arg1();
        case UseLimitType::LimitCultivationLevel: return Level(LevelType::Cultivation) == limit.arg1();
        case UseLimitType::RangeCultivationLevel: {
            const auto level = Level(LevelType::Cultivation);
            // Both ends belong to the range: with 10 and 20, levels 10 and 20 pass while 9 and 21
            // do not.
            return limit.arg1() <= level && level <= limit.arg2();
        }
    }
    // A kind of limit that the switch does not know counts as not met, so an item carrying it is
    // reported as unusable. A new kind needs its own case above.
    Engine::Log::Error("TODO:" + EnumName(limit.type()));
    return false;
}

bool CheckUseItem(const ItemInfoConfig& config) {
    // An item without limits passes, since all_of is true for an empty range. The check stops at
    // the first limit that fails.
    return std::ranges::all_of(config.GetItemUseLimits(), CheckLimit);
}
