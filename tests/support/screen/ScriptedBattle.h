/*
 * Builds a battle record that a replay can play without a fight having been computed. The
 * constructor fills both sides with ten empty slots and then puts the player and three monsters in
 * theirs. AddRound appends blows, mostly made by Hit, under a skill that SkillFor picks by how it
 * moves. The record is public, so a test can change what these steps wrote before it plays it.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "protocol/GameProtocol.pb.h"

/// Writes a battle record by hand, with skills and monsters that it finds in the loaded tables. The player
/// stands in slot 7 of the attack side, against monsters in slots 0 to 2; each has 1000 health.
class ScriptedBattle {
public:
    using Blow = GameProtocol::PB_SKILL_DAMAGE_RESULT;
    enum class Move { Run, MultiHit, Sweep };

    explicit ScriptedBattle(const std::string& playerName = "林远") {
        auto& start = *record.mutable_start();
        // Units are addressed by their position in the list, so an empty slot needs an entry too.
        for (int slot = 0; slot < 10; ++slot) {
            start.mutable_atk()->add_members()->set_is_null(true);
            start.mutable_def()->add_members()->set_is_null(true);
        }
        Fill(*start.mutable_atk()->mutable_members(7), BattleUnitType::Player).set_role_name(playerName);
        for (int slot = 0; slot < 3; ++slot) {
            Fill(*start.mutable_def()->mutable_members(slot), BattleUnitType::Monster)
                .set_monster_id(Monster().Id);
        }
    }

    static const MonsterInfoConfig& Monster() {
        // The first row of the table; at() throws if the table is empty.
        return *ConfigManager::GetConfigs<MonsterInfoConfig>().at(0);
    }

    // Judges skills at level 1, the level that AddRound writes. A sweep is a skill on all targets;
    // the other two moves aim forward and differ by whether the animation is the multiple attack.
    static const SkillConfig& SkillFor(Move move) {
        using Select = SkillConfig::SkillTargetSelect;
        for (const auto* skill : ConfigManager::GetConfigs<SkillConfig>()) {
            const auto target = skill->GetTargetSelect(1);
            const bool isMulti = skill->GetSkillAnimation(1) == SkillConfig::SkillAnimation::MultiNormalAtk;
            if (move == Move::Sweep
                    ? target == Select::AllTarget
                    : target == Select::ForwardTarget && isMulti == (move == Move::MultiHit)) {
                return *skill;
            }
        }
        throw std::runtime_error("The tables have no skill with that move");
    }

    /// A plain physical hit of the player's.
    static Blow Hit(std::uint32_t slot, std::uint32_t damage) {
        Blow blow;
        // Team 1 is the attack side and team 2 the defence. A test that turns a blow round must
        // change both teams and both slots.
        blow.set_atk_team(1);
        blow.set_atk_unit_index(7);
        blow.set_def_team(2);
        blow.set_def_unit_index(slot);
        blow.set_damage(damage);
        blow.set_is_hit(true);
        blow.set_damage_type(1);
        return blow;
    }

    /// Adds a round with one turn.
    GameProtocol::PB_BATTLE_EVT& AddRound(Move move, const std::vector<Blow>& blows) {
        // The event returned lies inside the record, so what the caller sets on it is played.
        // Without blows, the round still has its skill and one effect, with no damage in it.
        auto& event = *record.mutable_proc()->add_rounds()->add_evt();
        event.set_type(1);
        auto& use = *event.mutable_skill_result();
        use.set_config_id(SkillFor(move).Id);
        use.set_lv(1);
        auto& effect = *use.add_skill_effect_results();
        effect.set_type(1);
        for (const auto& blow : blows) *effect.add_skill_damage_results() = blow;
        return event;
    }

    GameProtocol::PB_BATTLE_RECORD record;

private:
    // Returns the unit, so that the caller can add what its type needs, a name or a monster's id.
    static GameProtocol::PB_BATTLE_UNIT& Fill(GameProtocol::PB_BATTLE_UNIT& unit, BattleUnitType type) {
        unit.set_is_null(false);
        unit.set_type(static_cast<std::uint32_t>(type));
        unit.set_lv(12);
        unit.set_hp(1000);
        unit.set_max_hp(1000);
        return unit;
    }
};
