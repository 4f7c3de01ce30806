#pragma once

#include "client/mirrors/Mirror.h"

/// The player's combat skills. Every list is in the held order.
class SkillManager : public Mirror<SkillManager, GameProtocol::PB_SKILL> {
public:
    explicit SkillManager(ReceiveHandle& receive);

    static List GetAllSkills() { return Held(); }
    /// The skills that the battle plan does not use.
    static List GetAllUnEquipSkills(std::int64_t planIndex);
    static Ptr GetSkill(std::int64_t guid);
    static bool IsExist(std::int64_t configId);

    /// Skills have no order of their own.
    static void Sort(List&) {}
};
