/*
 * Uses up consumable items and applies their effects. USE_ITEM checks the stack, the item and its
 * limits once, then repeats a cycle for each unit: CheckEffects judges all effects of the item,
 * and only if none is refused does HandleUseEffect apply them. Both find the effect's check and
 * action in one table inside FindEffect, so a new kind of effect needs one entry there. The stack
 * is written once, after the last use.
 */
#include "game/handlers/ItemHandle.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "core/random/Random.h"
#include "game/BatchLimits.h"

namespace GameLogic {

using namespace GameProtocol;
using ItemUseEffect = ItemInfoConfig::ItemUseEffect;

namespace {

// Learned is one of the record types with a config_id. The comparison is by value even if the two
// ids differ in signedness, so a negative id cannot match a large unsigned one.
template <class Learned>
bool Knows(const SessionData& data, int configId) {
    return data.Exists<Learned>(
        [=](const Learned& record) { return std::cmp_equal(record.config_id, configId); });
}

}  // namespace

void ItemHandle::BindEvent() {
    Bind(&ItemHandle::USE_ITEM);
}

CS_USE_ITEM_RSP ItemHandle::USE_ITEM(const CS_USE_ITEM_REQ& req) {
    if (req.count() == 0) return Refuse(-1, "使用道具数量小于1:{}", req.guid());
    const auto stack = gameData().Find<DB_Item>(req.guid());
    if (!stack) return Refuse(-1, "道具不存在:{}", req.guid());
    if (stack->count < req.count()) return Refuse(-2, "道具数量不足:{}", req.guid());

    const auto* item = ConfigManager::TryGetConfig<ItemInfoConfig>(stack->config_id);
    if (!item) return Refuse(-3, "该道具不存在:");
    if (item->Type1 != GameConst::ItemType_Consumable) return Refuse(-4, "该道具不能使用:{}", item->Name);
    if (item->IsExistEffect(UseEffectType::AddCultivationUpProbability)) {
        return Refuse(-5, "突破类道具不能直接使用:{}", item->Name);
    }
    if (item->IsExistEffect(UseEffectType::AddPetExp)) {
        return Refuse(-6, "灵兽经验类道具不能直接使用:{}", item->Name);
    }
    // The use limits are judged once, before the first use, and not again between uses of the
    // batch.
    for (const auto& limit : item->GetItemUseLimits()) {
        if (!CheckLimit(limit)) return Refuse(-7, "不满足使用条件{}", limit.ToString());
    }
    // The count sets how often the loop below runs, so it is bounded before the loop starts.
    if (req.count() > MaxBatch) return Refuse(-8, "单次使用数量过多:{}", req.count());

    // The uses before a refused one stand. An item without effects is never used up.
    const auto& effects = item->GetItemUseEffects();
    std::optional<Refusal> refusal;
    for (std::uint32_t use = 0; use < req.count() && !effects.empty(); ++use) {
        // Checking again before each use lets it see what the earlier ones did. Three copies of a
        // skill book end at the second use, as the skill is known by then: one copy is spent and
        // the refusal is returned.
        refusal = CheckEffects(*item);
        if (refusal) break;
        for (const auto& effect : effects) HandleUseEffect(effect);
        stack->count -= 1;
    }
    // The write comes before the refusal is returned, so the uses that did succeed are taken off
    // the stack.
    UpdateItemData(*stack);
    if (refusal) return *refusal;
    return {};
}

bool ItemHandle::CheckLimit(const ItemInfoConfig::ItemUseLimit& limit) const {
    // Widening to a signed 64-bit value lets an unsigned level be compared with the limit's
    // arguments without a sign mix-up.
    const auto level = [this](LevelType type) { return std::int64_t{GetLevel(type)}; };
    switch (limit.type()) {
        case UseLimitType::LimitState: return std::cmp_equal(gameData().GetRoleState(), limit.arg1());
        case UseLimitType::GreaterAlchemyLevel: return level(LevelType::Alchemy) >= limit.arg1();
        case UseLimitType::GreaterCultivationLevel: return level(LevelType::Cultivation) >= limit.arg1();
        case UseLimitType::LimitCultivationLevel: return level(LevelType::Cultivation) == limit.arg1();
        case UseLimitType::RangeCultivationLevel:
            // Both ends are included: arguments 5 and 8 admit levels 5 to 8.
            return level(LevelType::Cultivation) >= limit.arg1() &&
                   level(LevelType::Cultivation) <= limit.arg2();
    }
    // A limit type without a case above ends here and counts as not met, so the item cannot be
    // used.
    Debug::LogError("TODO");
    return false;
}

/// What the effects judged so far in one use would have done.
struct ItemHandle::UseState {
    // Starts from the role's count for the day and rises with each experience effect judged, while
    // the role's own count stays unchanged until the effects are applied.
    std::int64_t pillsToday;
    // The effect type is part of the key, so a skill and a gong fa with the same id are separate
    // lessons.
    std::set<std::pair<UseEffectType, int>> lessons;

    /// Whether the use teaches this lesson twice.
    bool IsRepeated(const ItemUseEffect& effect) {
        // Asking also records the lesson: the first call for a pair returns false and the next one
        // true.
        return !lessons.emplace(effect.type(), effect.arg1()).second;
    }
};

/// A kind of effect that a use applies: why it cannot follow the effects before it in the use, if it cannot,
/// and what it does.
struct ItemHandle::Effect {
    using Check = std::optional<Refusal> (*)(const ItemHandle& self, const ItemInfoConfig& item,
                                             const ItemUseEffect& effect, UseState& use);
    using Apply = void (*)(ItemHandle& self, const ItemUseEffect& effect);

    UseEffectType type;
    Check check;
    Apply apply;
};

const ItemHandle::Effect* ItemHandle::FindEffect(UseEffectType type) {
    using Check = std::optional<Refusal>;
    // The lambdas capture nothing and so convert to plain function pointers, which is why self is
    // passed in. The table is static, so the pointer returned stays valid after the call.
    static constexpr Effect effects[] = {
        {UseEffectType::AddCultivationExp,
         [](const ItemHandle& self, const ItemInfoConfig& item, const ItemUseEffect&,
            UseState& use) -> Check {
             // Counted before it is compared: with a limit of 5, a count of 4 becomes 5 and
             // passes, while 5 becomes 6 and is refused.
             if (++use.pillsToday > self.gameData().GetRealmLimits().ExpDanUseCount) {
                 return Refuse(-11, "已达今日使用上限:{}", item.Name);
             }
             return std::nullopt;
         },
         [](ItemHandle& self, const ItemUseEffect& effect) {
             AddCapped(self.role().cultivation_time, Numeric::Saturate<std::uint32_t>(effect.arg1()));
             // Raised once for each effect applied, in step with the count made by the check.
             self.role().exp_dan_use_count += 1;
             self.gameData().UpdateData(self.role());
         }},
        {UseEffectType::LearnSkill,
         [](const ItemHandle& self, const ItemInfoConfig& item, const ItemUseEffect& effect,
            UseState& use) -> Check {
             // Nothing is applied until the whole item has been judged, so Knows alone would miss
             // an item that teaches the same skill twice in one use.
             if (use.IsRepeated(effect) || Knows<DB_Skill>(self.gameData(), effect.arg1())) {
                 return Refuse(-5, "该技能已经学会了:{}", item.Name);
             }
             return std::nullopt;
         },
         [](ItemHandle& self, const ItemUseEffect& effect) {
             self.gameData().Add(DB_Skill(self.role_guid(), effect.arg1()));
         }},
        {UseEffectType::LearnDanFang,
         [](const ItemHandle& self, const ItemInfoConfig& item, const ItemUseEffect& effect,
            UseState& use) -> Check {
             if (use.IsRepeated(effect) || Knows<DB_DanFang>(self.gameData(), effect.arg1())) {
                 return Refuse(-22, "该功法已经学会了:{}", item.Name);
             }
             return std::nullopt;
         },
         [](ItemHandle& self, const ItemUseEffect& effect) {
             self.gameData().Add(DB_DanFang(self.role_guid(), effect.arg1()));
         }},
        {UseEffectType::LearnGongFa,
         [](const ItemHandle& self, const ItemInfoConfig& item, const ItemUseEffect& effect,
            UseState& use) -> Check {
             if (use.IsRepeated(effect) || Knows<DB_GongFa>(self.gameData(), effect.arg1())) {
                 return Refuse(-5, "该功法已经学会了:{}", item.Name);
             }
             return std::nullopt;
         },
         [](ItemHandle& self, const ItemUseEffect& effect) {
             self.gameData().Add(DB_GongFa(self.role_guid(), effect.arg1()));
         }},
        {UseEffectType::GetItemReward,
         [](const ItemHandle&, const ItemInfoConfig&, const ItemUseEffect& effect, UseState&) -> Check {
             // The result is not needed; the lookup is made here so that a missing item shows up
             // before any effect of this use is applied.
             ConfigManager::Require<ItemInfoConfig>(effect.arg1());
             return std::nullopt;
         },
         [](ItemHandle& self, const ItemUseEffect& effect) {
             self.AddItemDataAndUpdate(effect.arg1(), Numeric::Saturate<std::uint32_t>(effect.arg2()));
         }},
        {UseEffectType::RandomPet,
         [](const ItemHandle&, const ItemInfoConfig&, const ItemUseEffect&, UseState&) -> Check {
             return std::nullopt;
         },
         [](ItemHandle& self, const ItemUseEffect&) {
             // The draw is over all monster configs, with no regard to the role's level or area.
             const auto* monster =
                 ZelvoEngine::Random::GetRandom(ConfigManager::GetConfigs<MonsterInfoConfig>());
             self.gameData().Add(DB_Pet::SimpleRandom(self.role_guid(), monster->Id));
         }},
    };
    const auto* found = std::ranges::find(effects, type, &Effect::type);
    return found == std::end(effects) ? nullptr : found;
}

std::optional<Refusal> ItemHandle::CheckEffects(const ItemInfoConfig& item) const {
    // Each effect is judged as if the ones before it had been applied.
    UseState use{.pillsToday = role().exp_dan_use_count, .lessons = {}};
    for (const auto& effect : item.GetItemUseEffects()) {
        const auto* kind = FindEffect(effect.type());
        // One effect of an unknown type refuses the whole use, so the item's other effects are not
        // applied either. This refusal is built directly and writes no log entry.
        if (!kind) return Refusal{-11};
        if (auto refusal = kind->check(*this, item, effect, use)) return refusal;
    }
    return std::nullopt;
}

void ItemHandle::HandleUseEffect(const ItemUseEffect& effect) {
    if (const auto* kind = FindEffect(effect.type())) kind->apply(*this, effect);
}

}  // namespace GameLogic
