#include "game/handlers/ItemHandle.h"

#include <set>

#include "core/random/Random.h"
#include "game/BatchLimits.h"

namespace GameLogic {

using namespace GameProtocol;

namespace {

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
    for (const auto& limit : item->GetItemUseLimits()) {
        if (!CheckLimit(limit)) return Refuse(-7, "不满足使用条件{}", limit.ToString());
    }
    if (req.count() > MaxBatch) return Refuse(-8, "单次使用数量过多:{}", req.count());

    // The uses before a refused one stand. An item without effects is never used up.
    const auto& effects = item->GetItemUseEffects();
    std::optional<Refusal> refusal;
    for (std::uint32_t use = 0; use < req.count() && !effects.empty(); ++use) {
        refusal = CheckEffects(*item);
        if (refusal) break;
        for (const auto& effect : effects) HandleUseEffect(effect);
        stack->count -= 1;
    }
    UpdateItemData(*stack);
    if (refusal) return *refusal;
    return {};
}

bool ItemHandle::CheckLimit(const ItemInfoConfig::ItemUseLimit& limit) const {
    const auto level = [this](LevelType type) { return std::int64_t{GetLevel(type)}; };
    switch (limit.type()) {
        case UseLimitType::LimitState: return std::cmp_equal(gameData().GetRoleState(), limit.arg1());
        case UseLimitType::GreaterAlchemyLevel: return level(LevelType::Alchemy) >= limit.arg1();
        case UseLimitType::GreaterCultivationLevel: return level(LevelType::Cultivation) >= limit.arg1();
        case UseLimitType::LimitCultivationLevel: return level(LevelType::Cultivation) == limit.arg1();
        case UseLimitType::RangeCultivationLevel:
            return level(LevelType::Cultivation) >= limit.arg1() &&
                   level(LevelType::Cultivation) <= limit.arg2();
    }
    Debug::LogError("TODO");
    return false;
}

std::optional<Refusal> ItemHandle::CheckEffects(const ItemInfoConfig& item) const {
    // Each effect is judged as if the ones before it had been applied.
    std::int64_t pillsToday = role().exp_dan_use_count;
    std::set<std::pair<UseEffectType, int>> lessons;

    for (const auto& effect : item.GetItemUseEffects()) {
        const auto isRepeated = [&] { return !lessons.emplace(effect.type(), effect.arg1()).second; };
        switch (effect.type()) {
            case UseEffectType::AddCultivationExp:
                if (++pillsToday > gameData().GetRealmLimits().ExpDanUseCount) {
                    return Refuse(-11, "已达今日使用上限:{}", item.Name);
                }
                break;
            case UseEffectType::LearnSkill:
                if (isRepeated() || Knows<DB_Skill>(gameData(), effect.arg1())) {
                    return Refuse(-5, "该技能已经学会了:{}", item.Name);
                }
                break;
            case UseEffectType::LearnDanFang:
                if (isRepeated() || Knows<DB_DanFang>(gameData(), effect.arg1())) {
                    return Refuse(-22, "该功法已经学会了:{}", item.Name);
                }
                break;
            case UseEffectType::LearnGongFa:
                if (isRepeated() || Knows<DB_GongFa>(gameData(), effect.arg1())) {
                    return Refuse(-5, "该功法已经学会了:{}", item.Name);
                }
                break;
            case UseEffectType::GetItemReward: ConfigManager::Require<ItemInfoConfig>(effect.arg1()); break;
            case UseEffectType::RandomPet: break;
            default: return Refusal{-11};
        }
    }
    return std::nullopt;
}

void ItemHandle::HandleUseEffect(const ItemInfoConfig::ItemUseEffect& effect) {
    switch (effect.type()) {
        case UseEffectType::AddCultivationExp:
            AddCapped(role().cultivation_time, Numeric::Saturate<std::uint32_t>(effect.arg1()));
            role().exp_dan_use_count += 1;
            gameData().UpdateData(role());
            break;
        case UseEffectType::LearnSkill: gameData().Add(DB_Skill(effect.arg1(), role_guid())); break;
        case UseEffectType::LearnDanFang: gameData().Add(DB_DanFang(role_guid(), effect.arg1())); break;
        case UseEffectType::LearnGongFa: gameData().Add(DB_GongFa(effect.arg1(), role_guid())); break;
        case UseEffectType::GetItemReward:
            AddItemDataAndUpdate(effect.arg1(), Numeric::Saturate<std::uint32_t>(effect.arg2()));
            break;
        case UseEffectType::RandomPet: {
            const auto* monster =
                ZelvoEngine::Random::GetRandom(ConfigManager::GetConfigs<MonsterInfoConfig>());
            gameData().Add(DB_Pet::SimpleRandom(role_guid(), monster->Id));
            break;
        }
        default: break;
    }
}

}  // namespace GameLogic
