/*
 * Advances the role's cultivation, either by attempting a breakthrough to the next level or by
 * turning idle time into experience. A claim draws on two stores of seconds, the time since
 * last_receive_time and the pool in cultivation_time, and feeds both the chosen method and the
 * cultivation track. The helpers compute the idle time, the gain and the space left on the track,
 * and the handlers refuse before they spend anything.
 */
#include "game/handlers/RoleHandle.h"

#include "core/random/Random.h"
#include "core/time/TimeTool.h"

namespace GameLogic {

using namespace GameProtocol;

namespace {

/// A clock that has been set back counts as no time at all.
std::uint64_t IdleSeconds(const DB_Role& role, const GradeInfoConfig& grade, std::uint64_t now) {
    // The subtraction below is unsigned: a stamp later than now would wrap to a huge number and
    // earn the full maximum.
    if (now < role.last_receive_time) return 0;
    return std::min(now - role.last_receive_time, static_cast<std::uint64_t>(grade.MaxCultivationTime));
}

std::uint64_t Gain(const GradeInfoConfig& grade, const GongFaInfoConfig& method, std::uint32_t rounds) {
    // Widened to 64 bits before multiplying, and divided by the scale last, so that the fraction
    // is lost only once.
    const auto scaled = Numeric::WrapMultiply(std::int64_t{grade.ExpSpeed} * rounds, method.CultivationSpeed);
    return Numeric::Saturate<std::uint64_t>(scaled / RateScale);
}

/// How much more experience idle cultivation may put on the track.
std::uint64_t Room(const DB_Level& track, const GradeInfoConfig& grade, const GongFaInfoConfig& method) {
    // Past the highest level of the method, the track gains nothing from it.
    if (std::cmp_greater(track.lv, method.MaxLv())) return 0;
    // The track may bank several levels' worth of experience, up to this multiple of the current
    // requirement.
    const std::int64_t limit = Numeric::WrapMultiply(grade.UpExp, GameConst::Cultivation_Max_Exp);
    return Numeric::Saturate<std::uint64_t>(limit - track.exp);
}

}  // namespace

void RoleHandle::BindEvent() {
    Bind(&RoleHandle::UP_LEVEL);
    Bind(&RoleHandle::RECEIVE_HANG_EXP);
}

CS_UP_LEVEL_RSP RoleHandle::UP_LEVEL(const CS_UP_LEVEL_REQ& req) {
    const auto track = GetLevelData(LevelType::Cultivation);
    const auto* grade = ConfigManager::TryGetConfig<GradeInfoConfig>(track->lv);
    if (!grade) return Refuse(-1, "找不到当前等级的配置表:{}", track->lv);
    if (std::cmp_less(track->exp, grade->UpExp)) {
        return Refuse(-2, "当前的经验不足以升级:{}/{}", track->exp, grade->UpExp);
    }
    // Tested before the item is spent, so that an attempt at the top level costs nothing.
    if (!ConfigManager::TryGetConfig<GradeInfoConfig>(track->lv + 1)) {
        return Refuse(-3, "升级失败,已经到达最大等级:{}", track->lv);
    }

    int chance = grade->UpProbability;
    if (req.item_id() != 0) {
        const auto stack = FindItemByConfig(req.item_id());
        if (!stack || stack->count == 0) return Refuse(-4, "道具不存在:{}", req.item_id());

        const auto& aid = ConfigManager::Require<ItemInfoConfig>(stack->config_id);
        const auto bonus = aid.IsCultivationUpProItem(static_cast<int>(track->lv));
        if (!bonus) return Refuse(-5, "使用的道具不是等级突破道具:{}", aid.Name);

        // The aid is used up before the roll, whether or not the breakthrough succeeds.
        SpendItem(*stack, 1);
        chance = Numeric::WrapAdd(chance, *bonus);
    }

    CS_UP_LEVEL_RSP rsp;
    rsp.set_is_suc(ZelvoEngine::Random::IsTrigger(chance));
    // The experience is also the price of a failed attempt. Any excess stays: 130 against a
    // requirement of 100 leaves 30.
    track->exp -= grade->UpExp;
    if (rsp.is_suc()) track->lv += 1;
    gameData().UpdateData(*track);
    return rsp;
}

CS_RECEIVE_HANG_EXP_RSP RoleHandle::RECEIVE_HANG_EXP(const CS_RECEIVE_HANG_EXP_REQ& req) {
    const auto gongFa = gameData().Find<DB_GongFa>(req.gf_guid());
    if (!gongFa) return Refuse(-1, "功法不存在:{}", req.gf_guid());
    const auto* method = ConfigManager::TryGetConfig<GongFaInfoConfig>(gongFa->config_id);
    if (!method) return Refuse(-2, "功法找不到:{}", gongFa->config_id);
    if (req.count() == 0) return Refuse(-3, "修炼周天不能低于0:{}", gongFa->config_id);

    const auto track = GetLevelData(LevelType::Cultivation);
    const auto& grade = ConfigManager::Require<GradeInfoConfig>(track->lv);
    const auto now = TimeTools::CurTime();
    const auto idle = IdleSeconds(role(), grade, now);
    Debug::Log(fmt::format("当前挂机时间:{}", idle));
    Debug::Log(fmt::format("当前奖励时间:{}", role().cultivation_time));

    const auto available = idle + role().cultivation_time;
    const auto needed = std::uint64_t{req.count()} * GameConst::Cultivation_Round;
    // This test also guarantees that the subtraction from the pool below cannot go under zero.
    if (available < needed) return Refuse(-4, "修炼时间不足:{}/{}", needed, available);

    // Idle time is spent before the pool, and what is left of it stays claimable.
    const auto idleSpent = std::min(idle, needed);
    // With 100 idle seconds and 60 needed, the stamp moves to 40 seconds ago, so those 40 can
    // still be claimed. Idle time above the grade's maximum is dropped by this step.
    role().last_receive_time = now - (idle - idleSpent);
    // With 100 idle, 50 in the pool and 120 needed, the pool pays the missing 20 and keeps 30.
    role().cultivation_time -= static_cast<std::uint32_t>(needed - idleSpent);
    gameData().UpdateData(role());

    const auto gain = Gain(grade, *method, req.count());
    // The limit binds the track alone; the method receives the whole gain, and the response
    // reports only the track's share.
    const auto share = std::min(gain, Room(*track, grade, *method));
    AddCapped(gongFa->exp, gain);
    AddCapped(track->exp, share);
    gameData().UpdateData(*gongFa);
    gameData().UpdateData(*track);

    CS_RECEIVE_HANG_EXP_RSP rsp;
    rsp.set_exp(static_cast<std::uint32_t>(share));
    return rsp;
}

}  // namespace GameLogic
