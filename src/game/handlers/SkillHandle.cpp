/*
 * Edits the skill slots of an equipment plan and spends skill experience on levels. The slots are
 * a list of skill guids where the position is the slot number and 0 marks a gap; equipping grows
 * the list and unequipping trims its end. Each handler finishes its checks before it changes the
 * record and passes it to UpdateData.
 */
#include "game/handlers/SkillHandle.h"

namespace GameLogic {

using namespace GameProtocol;

namespace {

constexpr std::uint32_t SlotCount = 6;
constexpr std::int64_t EmptySlot = 0;

}  // namespace

void SkillHandle::BindEvent() {
    Bind(&SkillHandle::EQUIP_SKILL);
    Bind(&SkillHandle::UNEQUIP_SKILL);
    Bind(&SkillHandle::UP_SKILL_LEVEL);
}

CS_EQUIP_SKILL_RSP SkillHandle::EQUIP_SKILL(const CS_EQUIP_SKILL_REQ& req) {
    const auto plan = TryGetEquipPlan(req.plan_index());
    auto& slots = plan->skills;
    if (!gameData().Exists<DB_Skill>(req.guid())) return Refuse(-1, "技能数据不存在:{}", req.guid());
    if (std::ranges::count(slots, req.guid()) > 0) return Refuse(-2, "该技能已经装备过了:{}", req.guid());
    // This must stay ahead of the resize, since the requested index sets the new length.
    if (req.index() >= SlotCount) return Refuse(-3, "超出装备上限:{}", req.index());

    // With one skill held and index 3, the list grows to four and slots 1 and 2 become gaps.
    if (slots.size() <= req.index()) slots.resize(req.index() + 1, EmptySlot);
    slots[req.index()] = req.guid();
    gameData().UpdateData(*plan);
    return {};
}

CS_UNEQUIP_SKILL_RSP SkillHandle::UNEQUIP_SKILL(const CS_UNEQUIP_SKILL_REQ& req) {
    const auto plan = TryGetEquipPlan(req.plan_index());
    auto& slots = plan->skills;
    if (req.index() >= slots.size()) return Refuse(-1, "长度超出上限:{}", req.index());
    if (slots[req.index()] == EmptySlot) return Refuse(-2, "当前位置还未装备技能:{}", req.index());

    // Only gaps at the end are dropped, so other skills keep their slots: clearing index 2 of {7,
    // 0, 9} leaves {7}, but clearing index 0 leaves {0, 0, 9}.
    slots[req.index()] = EmptySlot;
    while (!slots.empty() && slots.back() == EmptySlot) slots.pop_back();
    gameData().UpdateData(*plan);
    return {};
}

CS_UP_SKILL_LEVEL_RSP SkillHandle::UP_SKILL_LEVEL(const CS_UP_SKILL_LEVEL_REQ& req) {
    const auto skill = gameData().Find<DB_Skill>(req.guid());
    if (!skill) return Refuse(-1, "找不到技能:{}", req.guid());

    const auto& config = ConfigManager::Require<SkillConfig>(skill->config_id);
    if (std::cmp_greater_equal(skill->lv, config.MaxLevel))
        return Refuse(-2, "该技能已经满级:{}", req.guid());

    // The price belongs to the current level, so it is read before lv rises. Experience beyond it
    // is kept: 130 less a cost of 100 leaves 30.
    const auto cost = config.GetSkillEffectConfig(skill->lv).UpExp;
    if (std::cmp_less(skill->exp, cost)) return Refuse(-3, "技能熟练度不足:{}", req.guid());

    skill->lv += 1;
    skill->exp -= cost;
    gameData().UpdateData(*skill);
    return {};
}

}  // namespace GameLogic
