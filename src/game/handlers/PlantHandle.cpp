/*
 * Runs the herb field, where each planted plot is a DB_Plant record with its plot index and the
 * time at which it ripens. Sowing spends seeds and creates the record, hastening moves its time
 * forward from a pool kept on the role, and collecting rolls the yield and removes it. Free plots
 * have no record, so PlantOn doubles as the test for occupancy.
 */
#include "game/handlers/PlantHandle.h"

#include "core/random/Random.h"
#include "core/time/TimeTool.h"
#include "game/BatchLimits.h"
#include "store/Object2Proto.h"

namespace GameLogic {

using namespace GameProtocol;

namespace {

bool IsRipe(const DB_Plant& plant) {
    // A plant is ripe from the very second of its collection time.
    return plant.collection_time <= TimeTools::CurTime();
}

// Fills only the response; COLLECT_PLANT pays the rewards out afterwards.
void RollHarvest(const DB_Plant& plant, CS_COLLECT_PLANT_RSP& rsp) {
    for (const auto& yield : ConfigManager::Require<PlantInfoConfig>(plant.plant_id).GetRewardDatas()) {
        const auto count = ZelvoEngine::Random::Next(yield.minCount, yield.maxCount);
        *rsp.add_rewards() = MakeReward(GameConst::Reward_Item, yield.itemId, count);
    }
}

}  // namespace

void PlantHandle::BindEvent() {
    Bind(&PlantHandle::CREATE_PLANT);
    Bind(&PlantHandle::COLLECT_PLANT);
    Bind(&PlantHandle::DELETE_PLANT);
    Bind(&PlantHandle::ADD_SPEED_PLANT);
}

std::uint64_t PlantHandle::PlotCount() const {
    return CountPlots(role().plant_extend_count);
}

std::shared_ptr<DB_Plant> PlantHandle::PlantOn(std::uint32_t plot) const {
    return gameData().Find<DB_Plant>([=](const DB_Plant& plant) { return plant.index == plot; });
}

// Checks neither the plot nor the seeds: the caller must have found the plot free, and pays for
// the seed.
std::shared_ptr<DB_Plant> PlantHandle::Sow(std::uint32_t plot, const PlantInfoConfig& herb) {
    DB_Plant plant(role_guid());
    plant.index = plot;
    plant.plant_id = herb.Id;
    plant.collection_time = TimeTools::CurTime() + herb.GrowthTime;
    return gameData().Add(std::move(plant));
}

CS_CREATE_PLANT_RSP PlantHandle::CREATE_PLANT(const CS_CREATE_PLANT_REQ& req) {
    const auto* herb = ConfigManager::TryGetConfig<PlantInfoConfig>(req.plant_id());
    if (!herb) return Refuse(-1, "种植失败:找到该灵植配置:{}", req.plant_id());
    // The index matters only for a single plot; sowing all ignores it.
    if (!req.is_all()) {
        if (req.index() >= PlotCount()) return Refuse(-1, "种植失败:index超出限制:{}", req.index());
        if (PlantOn(req.index())) return Refuse(-1, "种植失败:index已经被占用:{}", req.index());
    }
    // A herb and its seed share one id, so the plant id also finds the item.
    const auto seeds = FindItemByConfig(req.plant_id());
    if (!seeds || seeds->count == 0) return Refuse(-1, "种植失败:道具数量不足:{}", req.plant_id());

    CS_CREATE_PLANT_RSP rsp;
    if (req.is_all()) {
        std::uint32_t sown = 0;
        // Stops at whichever runs out first: with 6 plots, 2 of them taken, and 3 seeds, it sows 3
        // and leaves 1 free.
        for (std::uint32_t plot = 0; plot < PlotCount() && sown < seeds->count; ++plot) {
            if (PlantOn(plot)) continue;
            Sow(plot, *herb);
            ++sown;
        }
        // Paid in one sum after the loop, whose condition compares `sown` with the full stack.
        SpendItem(*seeds, sown);
    } else {
        SpendItem(*seeds, 1);
        *rsp.mutable_plant() = Object2Proto::ToProto(Sow(req.index(), *herb));
    }
    return rsp;
}

CS_COLLECT_PLANT_RSP PlantHandle::COLLECT_PLANT(const CS_COLLECT_PLANT_REQ& req) {
    auto rsp = req.is_all() ? CollectAll() : CollectOne(req.index());
    // The one place where a harvest is paid, for a single plot and for all.
    HandleRewardAndSyncData(rsp.rewards());
    return rsp;
}

CS_COLLECT_PLANT_RSP PlantHandle::CollectOne(std::uint32_t plot) {
    const auto plant = PlantOn(plot);
    if (!plant) return Refuse(-1, "采集失败:不存在该数据{}", plot);
    if (!IsRipe(*plant)) return Refuse(-1, "采集失败:该灵草还未成熟{}", plot);

    CS_COLLECT_PLANT_RSP rsp;
    // Rolled before the removal, so that a missing herb row leaves the plant standing.
    RollHarvest(*plant, rsp);
    Debug::Log("采集成功");
    gameData().Remove(*plant);
    session().Task_OnCollectPlant();
    return rsp;
}

CS_COLLECT_PLANT_RSP PlantHandle::CollectAll() {
    // Every harvest is rolled first, so that one broken herb row cannot cost the player the other plots.
    CS_COLLECT_PLANT_RSP rsp;
    // Unripe plants are passed over without a refusal, and with none ripe the reward list is
    // empty.
    const auto ripe = gameData().FindAll<DB_Plant>(IsRipe);
    for (const auto& plant : ripe) RollHarvest(*plant, rsp);
    for (const auto& plant : ripe) {
        // Counted once per plant, as in CollectOne.
        session().Task_OnCollectPlant();
        gameData().Remove(*plant);
    }
    return rsp;
}

CS_ADD_SPEED_PLANT_RSP PlantHandle::ADD_SPEED_PLANT(const CS_ADD_SPEED_PLANT_REQ& req) {
    const auto plant = PlantOn(req.index());
    if (!plant) return Refuse(-1, "加速失败:不存在该数据{}", req.index());

    const auto now = TimeTools::CurTime();
    // Taking the later time first makes the wait zero for a ripe plant, where a plain difference
    // would fall below zero.
    const auto wait = std::max(plant->collection_time, now) - now;
    auto& pool = role().plant_add_time;
    // A wait of 300 against a pool of 500 ripens the plant now and leaves 200 in the pool.
    if (wait < pool) {
        pool -= static_cast<std::uint32_t>(wait);
        plant->collection_time = now;
    } else {
        // A wait of 500 against a pool of 300 empties the pool and leaves 200 to wait.
        plant->collection_time -= std::exchange(pool, 0);
    }
    gameData().UpdateData(*plant);
    gameData().UpdateData(role());
    return {};
}

CS_DELETE_PLANT_RSP PlantHandle::DELETE_PLANT(const CS_DELETE_PLANT_REQ& req) {
    const auto plant = PlantOn(req.index());
    if (!plant) return Refuse(-1, "加速失败:不存在该数据{}", req.index());

    // The plant is dropped with neither a harvest nor its seed returned.
    gameData().Remove(*plant);
    return {};
}

}  // namespace GameLogic
