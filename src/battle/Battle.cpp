/*
 * Computes a whole fight at once and writes it into a protobuf record. The constructor notes both
 * formations, then Execute adds rounds in which living units act by speed, each action becoming
 * one event. Actions come back here for their targets and for a unit's place in the record. They
 * change the units through pointers, so health can fall during a const call.
 */
#include "battle/Battle.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "battle/BattleActions.h"
#include "battle/BattleToProto.h"
#include "core/services/Debug.h"

namespace RoundBattle {

using GameLogic::Object2Proto::ToProto;

namespace {

constexpr std::uint32_t SkillEventType = 1;

// The action that carries out each kind of argument.
NormalAtkAction ActionFor(const NormalAtkArg&) {
    return {};
}
SelfDefendAction ActionFor(const SelfDefendArg&) {
    return {};
}
SkillAction ActionFor(const SkillActionArg&) {
    return {};
}

void WriteEvent(const IBattleResult& result, GameProtocol::PB_BATTLE_EVT& event) {
    const auto* skillResult = std::get_if<SkillActionResult>(&result);
    // The caller has already added the event to the round, so any other result leaves it there
    // without a type.
    if (!skillResult) return GameLogic::Debug::LogError(fmt::format("未处理的动作结果:{}", result.index()));

    event.set_type(SkillEventType);
    *event.mutable_skill_result() = ToProto(*skillResult);
}

}  // namespace

// The record is filled from the members, because the parameters have been moved from by then.
Battle::Battle(BattleFormation attackers, BattleFormation defenders)
    : atkTeam(std::move(attackers)), defTeam(std::move(defenders)) {
    *record.mutable_start()->mutable_atk() = ToProto(atkTeam);
    *record.mutable_start()->mutable_def() = ToProto(defTeam);
    // Present from the start, although empty.
    record.mutable_proc();
    record.mutable_result();
}

void Battle::Execute() {
    if (atkTeam.IsAllDeath()) throw std::runtime_error("进攻队伍没有活跃的战斗单位");
    if (defTeam.IsAllDeath()) throw std::runtime_error("防御队伍没有活跃的战斗单位");

    for (int round = 0; round < MaxRounds; ++round) {
        if (Round(*record.mutable_proc()->add_rounds())) return;
    }
}

bool Battle::Round(GameProtocol::PB_BATTLE_ROUND_INFO& roundInfo) {
    atkTeam.OnBeforeRound();
    defTeam.OnBeforeRound();

    for (auto* unit : GetBattleUnitsBySpeed()) {
        // The order is fixed when the round starts, so a unit that has fallen since is still
        // listed and loses its turn.
        if (!unit->IsAlive()) continue;
        WriteEvent(DoAction(unit->GetAction()), *roundInfo.add_evt());
        if (CheckBattleOver()) return true;
    }
    return false;
}

BattleFormation::Targets Battle::GetBattleUnitsBySpeed() const {
    auto units = atkTeam.GetAllActiveTarget();
    std::ranges::copy(defTeam.GetAllActiveTarget(), std::back_inserter(units));
    // Each unit draws before the sort and not while it compares, since a sort needs values that
    // hold still.
    for (auto* unit : units) unit->CreateRandomSpeed();
    // Fastest first. Units of equal speed keep the list's order, which puts attackers before
    // defenders.
    std::ranges::stable_sort(units, std::greater(), &BattleUnit::speed);
    return units;
}

IBattleResult Battle::DoAction(const IBattleActionArg& arg) const {
    // The type held in the variant picks the overload of ActionFor, so a new kind of argument does
    // not compile until it has one.
    return std::visit(
        [this](const auto& chosen) -> IBattleResult { return ActionFor(chosen).Execute(chosen, *this); },
        arg);
}

bool Battle::CheckBattleOver() {
    // The defenders are checked first, so if both sides were down the attackers would win.
    atkIsWin = defTeam.IsAllDeath();
    return atkIsWin || atkTeam.IsAllDeath();
}

BattleFormation::Targets Battle::GetTargets(const SkillEffectConfig& skill, BattleUnit& self) const {
    const auto& own = GetSelfTeam(self);
    const auto& enemy = GetTargetTeam(self);

    using enum SkillConfig::SkillTargetSelect;
    switch (skill.Target) {
        case Self: return {&self};
        case ForwardTarget: return {enemy.GetForwardTarget(GetSelfIndex(self))};
        case AllSelf: return own.GetAllActiveTarget();
        case AllTarget: return enemy.GetAllActiveTarget();
        case RandomSelf: return own.GetRandomTargets(skill.RandomCount);
        case RandomTarget: return enemy.GetRandomTargets(skill.RandomCount);
        case FrontSelf: return own.GetFrontUnits();
        case FrontTarget: return enemy.GetFrontUnits();
    }
    // Reached by a value outside the cases above. The skill then has no targets, and its damage
    // lists stay empty.
    GameLogic::Debug::LogError(fmt::format("TODO:{}", ToInt(skill.Target)));
    return {};
}

Battle::Place Battle::GetSelfIndexAndTeamId(const BattleUnit& unit) const {
    const auto& team = GetSelfTeam(unit);
    // The teams are told apart by address, which works because GetSelfTeam returns a reference to
    // one of the two members.
    return {.index = static_cast<std::uint32_t>(team.IndexOf(unit)),
            .teamId = &team == &atkTeam ? aktTeamId : defTeamId};
}

const BattleFormation& Battle::GetSelfTeam(const BattleUnit& unit) const {
    // Only the attackers are searched, so a unit of neither formation would pass for a defender.
    return atkTeam.Contains(unit) ? atkTeam : defTeam;
}

const BattleFormation& Battle::GetTargetTeam(const BattleUnit& unit) const {
    return atkTeam.Contains(unit) ? defTeam : atkTeam;
}

int Battle::GetSelfIndex(const BattleUnit& unit) const {
    return GetSelfTeam(unit).IndexOf(unit);
}

}  // namespace RoundBattle
