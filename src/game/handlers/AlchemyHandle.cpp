/*
 * Handles a request to brew pills a number of times. The request is checked first, then the
 * materials for all attempts are spent at once, and each attempt is rolled separately. Rewards
 * gather in one collection, which is granted and also returned in the reply. The alchemy level is
 * settled afterwards, once the new experience has been handled.
 */
#include "game/handlers/AlchemyHandle.h"

#include <map>

#include "core/random/Random.h"
#include "game/BatchLimits.h"
#include "game/handlers/CraftLevel.h"

namespace GameLogic {

using namespace GameProtocol;

namespace {

std::uint64_t Needed(const BaseConfig::MadeMat& material, std::uint32_t attempts) {
    return Numeric::Saturate<std::uint64_t>(std::int64_t{material.count} * attempts);
}

}  // namespace

void AlchemyHandle::BindEvent() {
    Bind(&AlchemyHandle::MAKE_DANYAO);
}

CS_MAKE_DANYAO_RSP AlchemyHandle::MAKE_DANYAO(const CS_MAKE_DANYAO_REQ& req) {
    if (req.count() == 0) return Refuse(-11, "炼制次数不能小于1{}", req.count());
    const auto* recipe = ConfigManager::TryGetConfig<AlchemyFormulaConfig>(req.formula_id());
    if (!recipe) return Refuse(-1, "找不到指定配方:{}", req.formula_id());

    CS_MAKE_DANYAO_RSP rsp;
    // The batch limit is tested only when the materials suffice, so an oversized request without
    // them is answered with the shortage.
    if (HasMaterials(*recipe, req.count())) {
        if (req.count() > MaxBatch) return Refuse(-12, "单次炼制次数过多:{}", req.count());
        rsp = Brew(*recipe, req.count());
    } else {
        rsp = Refuse(-2, "道具数量不足:{}", req.formula_id());
    }
    // Stored experience raises the level even when the materials fall short.
    SettleCraftLevel<AlchemyInfoConfig>(gameData(), *GetLevelData(LevelType::Alchemy));
    return rsp;
}

bool AlchemyHandle::HasMaterials(const AlchemyFormulaConfig& recipe, std::uint32_t attempts) const {
    // Needs add up for each item. With entries of 3 and 2 of one item and 4 attempts, the total
    // goes from 12 to 20, so a stack of 15 passes the first entry and fails at the second.
    std::map<int, std::uint64_t> needs;  // A recipe may list one material twice.
    return std::ranges::all_of(recipe.GetMats(), [&](const BaseConfig::MadeMat& material) {
        const auto stack = FindItemByConfig(material.itemId);
        needs[material.itemId] += Needed(material, attempts);
        return stack && stack->count >= needs[material.itemId];
    });
}

CS_MAKE_DANYAO_RSP AlchemyHandle::Brew(const AlchemyFormulaConfig& recipe, std::uint32_t attempts) {
    const auto& yields = recipe.GetRewardDatas();
    for (const auto& material : recipe.GetMats()) {
        // HasMaterials must have passed, as SpendItem throws on a shortage and earlier materials
        // would already be spent. The stack is looked up anew for each entry because spending can
        // remove it.
        if (const auto stack = FindItemByConfig(material.itemId))
            SpendItem(*stack, Needed(material, attempts));
    }

    CS_MAKE_DANYAO_RSP rsp;
    RewardCollection rewards;
    for (std::uint32_t attempt = 0; attempt < attempts; ++attempt) {
        if (ZelvoEngine::Random::IsTrigger(recipe.BaseRate)) {
            rsp.set_suc_count(rsp.suc_count() + 1);
            session().Task_OnAlchemySuc();
            for (const auto& yield : yields) {
                // A yield may roll no count at all, and then adds no reward.
                if (const auto count = yield.Random()) rewards.Add(CreateItemReward(yield.itemId, *count));
            }
        }
        // Experience is earned by each attempt, whether it succeeded or not.
        rewards.Add(MakeReward(GameConst::Reward_Exp, ToInt(LevelType::Alchemy), recipe.Exp));
    }
    HandleRewardAndSyncData(rewards.GetList());
    *rsp.mutable_rewards() = rewards.GetList();
    return rsp;
}

}  // namespace GameLogic
