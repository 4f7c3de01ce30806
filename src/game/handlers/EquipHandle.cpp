/*
 * Puts equipment on and takes it off, refines it, locks it and breaks it down into shards. A
 * piece's equip_guid tells whether it is worn, and the shard item links two of the operations:
 * dismantling yields it and refining spends it, both reckoned from ShardValue. Wear is static and
 * takes the session data as an argument, so that the battle plan handler applies the same rules.
 */
#include "game/handlers/EquipHandle.h"

#include "config/Refining.h"
#include "core/random/Random.h"

namespace GameLogic {

using namespace GameProtocol;

namespace {

// A worn piece carries the role's guid here, and 0 means that it is not worn.
bool IsWorn(const DB_Equip& equip) {
    return equip.equip_guid != 0;
}

// Serves both as the full price of one refining attempt and as the base from which the dismantling
// yield is worked out.
std::uint32_t ShardValue(const DB_Equip& equip) {
    return Refining::Cost(static_cast<std::uint32_t>(equip.quality), equip.lv);
}

}  // namespace

void EquipHandle::BindEvent() {
    Bind(&EquipHandle::EQUIP_DOWN);
    Bind(&EquipHandle::EQUIP_UP);
    Bind(&EquipHandle::EQUIP_ENHANCE);
    Bind(&EquipHandle::EQUIP_DEC);
}

std::optional<Refusal> EquipHandle::Wear(SessionData& data, DB_Equip& equip) {
    if (IsWorn(equip)) return Refuse(-2, "该装备已经被使用了:{}", equip.name.value_or(""));
    const auto worn = std::ssize(data.FindAll<DB_Equip>(IsWorn));
    // The piece is not yet worn at this point, so the count covers only the others. With a limit
    // of 3, a third piece passes at 2 worn and a fourth is refused at 3.
    if (worn >= data.GetRealmLimits().EquipCount)
        return Refuse(-3, "已到达当前等级的最大法宝佩戴数量:{}", worn);

    equip.equip_guid = data.role().guid;
    data.UpdateData(equip);
    return std::nullopt;
}

CS_EQUIP_UP_RSP EquipHandle::EQUIP_UP(const CS_EQUIP_UP_REQ& req) {
    const auto equip = gameData().Find<DB_Equip>(req.guid());
    if (!equip) return Refuse(-1, "找不到该装备:{}", req.guid());
    if (const auto refusal = Wear(gameData(), *equip)) return *refusal;
    return {};
}

CS_EQUIP_DOWN_RSP EquipHandle::EQUIP_DOWN(const CS_EQUIP_DOWN_REQ& req) {
    const auto equip = gameData().Find<DB_Equip>(req.guid());
    if (!equip) return Refuse(-1, "找不到该装备:{}", req.guid());
    if (!IsWorn(*equip)) return Refuse(-2, "该装备没有被使用:{}", req.guid());

    equip->equip_guid = 0;
    gameData().UpdateData(*equip);
    return {};
}

CS_EQUIP_DEC_RSP EquipHandle::EQUIP_DEC(const CS_EQUIP_DEC_REQ& req) {
    CS_EQUIP_DEC_RSP rsp;
    for (const auto guid : req.guids()) {
        const auto equip = gameData().Find<DB_Equip>(guid);
        if (!equip) {
            // The pieces before it stay dismantled, and the response lists what they gave.
            rsp.set_ret(Refuse(-1, "找不到装备:{}", guid).ret);
            break;
        }
        const auto shards = Refining::Yield(ShardValue(*equip), equip->enhanced_count);
        const auto reward = CreateItemReward(ItemConst::EquipDecItemConfigId, shards);
        *rsp.add_rewards() = reward;
        // The grant takes a list, so the single reward is wrapped in an array.
        HandleRewardAndSyncData(std::array{reward});
        gameData().Remove(*equip);
    }
    return rsp;
}

CS_EQUIP_ENHANCE_RSP EquipHandle::EQUIP_ENHANCE(const CS_EQUIP_ENHANCE_REQ& req) {
    // The type is set after Enhance returns, so refusals carry it too.
    auto rsp = Enhance(req);
    rsp.set_type(req.type());
    return rsp;
}

CS_EQUIP_ENHANCE_RSP EquipHandle::Enhance(const CS_EQUIP_ENHANCE_REQ& req) {
    const auto equip = gameData().Find<DB_Equip>(req.guid());
    if (!equip) return Refuse(-1, "找不到装备:{}", req.guid());
    if (req.type() == Refining::RefineRequest) return Refine(*equip);

    if (req.type() == Refining::LockRequest) {
        // One request type serves both ways: it locks an unlocked piece and unlocks a locked one.
        equip->is_lock = !equip->is_lock;
        gameData().UpdateData(*equip);
    }
    return {};
}

CS_EQUIP_ENHANCE_RSP EquipHandle::Refine(DB_Equip& equip) {
    if (equip.enhanced_count >= Refining::MaxCount)
        return Refuse(-2, "该装备已经到达最大精炼数了{}", equip.guid);
    const auto shards = FindItemByConfig(ItemConst::EquipDecItemConfigId);
    if (!shards) return Refuse(-3, "没有任何法宝碎片");
    const auto cost = ShardValue(equip);
    if (shards->count < cost) return Refuse(-4, "法宝碎片不足:{}/{}", cost, shards->count);
    // The row is that of the count being tried for: a piece refined twice reads row 3. It is
    // fetched before the shards are spent.
    const auto& step = ConfigManager::Require<EquipMeltingConfig>(equip.enhanced_count + 1);

    // The shards go before the roll, so a failed attempt costs as much as a successful one and
    // leaves enhanced_count as it was.
    SpendItem(*shards, cost);
    CS_EQUIP_ENHANCE_RSP rsp;
    rsp.set_suc(ZelvoEngine::Random::IsTrigger(step.SucRate));
    if (rsp.suc()) {
        equip.enhanced_count += 1;
        gameData().UpdateData(equip);
    }
    return rsp;
}

}  // namespace GameLogic
