#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "battle/Battle.h"

/// A level-1 player with these attributes, 0 in every other, and these skills at level 1.
inline RoundBattle::BattleUnitPtr Fighter(std::initializer_list<std::pair<BattleAttrType, int>> values,
                                          std::initializer_list<int> skillIds = {}) {
    GameBattleAttr attr;
    for (const auto& [type, value] : values) attr.Set(type, value);
    RoundBattle::BattleSkills skills;
    for (const int id : skillIds) skills.push_back(RoundBattle::BattleSkill::Create(id, 1));
    return RoundBattle::BattleUnit::CreatePlayer("林远", 1, attr, skills);
}

/// A formation drawn slot by slot, front row first: "o" lives, "x" has fallen and "." is empty.
inline RoundBattle::BattleFormation Drawn(std::string_view slots) {
    RoundBattle::BattleFormation formation;
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (slots[i] != '.') formation.Set(i, Fighter({{BattleAttrType::Health, slots[i] == 'o' ? 100 : 0}}));
    }
    return formation;
}
