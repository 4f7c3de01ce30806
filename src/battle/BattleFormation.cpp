#include "battle/BattleFormation.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/random/MathTools.h"
#include "core/random/Random.h"

namespace RoundBattle {

namespace {

using Slots = std::span<const BattleUnitPtr>;

bool IsLiving(const BattleUnitPtr& unit) {
    return unit && unit->IsAlive();
}

Slots FrontRow(Slots members) {
    return members.first(BattleFormation::RowCount);
}

Slots BackRow(Slots members) {
    return members.last(BattleFormation::RowCount);
}

BattleFormation::Targets LivingIn(Slots slots) {
    BattleFormation::Targets units;
    units.reserve(slots.size());
    for (const auto& unit : slots) {
        if (IsLiving(unit)) units.push_back(unit.get());
    }
    return units;
}

void CheckFits(const std::vector<BattleUnitPtr>& units) {
    if (units.size() > BattleFormation::SlotCount)
        throw std::runtime_error(fmt::format("超出队伍上限:{}", units.size()));
}

}  // namespace

void BattleFormation::Set(int index, BattleUnitPtr unit) {
    auto& slot = members_.at(static_cast<std::size_t>(index));
    if (slot) throw std::runtime_error(fmt::format("当前位置{}已经存在unit:{}", index, slot->ToString()));
    slot = std::move(unit);
}

void BattleFormation::InsertBySort(const std::vector<BattleUnitPtr>& units) {
    CheckFits(units);
    Insert(units, InsertNum);
}

void BattleFormation::InsertByRandom(const std::vector<BattleUnitPtr>& units) {
    CheckFits(units);
    Insert(units, ZelvoEngine::MathTools::ShuffleArray(InsertNum));
}

void BattleFormation::Insert(const std::vector<BattleUnitPtr>& units, std::span<const int> slots) {
    for (std::size_t i = 0; i < units.size(); ++i) members_[slots[i]] = units[i];
}

int BattleFormation::ActiveCount() const {
    return SlotCount - static_cast<int>(std::ranges::count(members_, BattleUnitPtr()));
}

int BattleFormation::IndexOf(const BattleUnit& unit) const {
    const auto slot = std::ranges::find(members_, &unit, &BattleUnitPtr::get);
    return slot == members_.end() ? -1 : static_cast<int>(slot - members_.begin());
}

bool BattleFormation::IsAnyFrontUnitAlive() const {
    return std::ranges::any_of(FrontRow(members_), IsLiving);
}

void BattleFormation::OnBeforeRound() {
    for (const auto& unit : members_) {
        if (unit) unit->OnBeforeRound();
    }
}

BattleUnit* BattleFormation::GetTarget() const {
    const auto slot = std::ranges::find_if(members_, IsLiving);
    return slot == members_.end() ? nullptr : slot->get();
}

BattleUnit* BattleFormation::GetForwardTarget(int index) const {
    const int rowStart = IsAnyFrontUnitAlive() ? 0 : RowCount;
    const auto& opposite = members_.at(static_cast<std::size_t>(rowStart + index % RowCount));
    return IsLiving(opposite) ? opposite.get() : GetTarget();
}

BattleFormation::Targets BattleFormation::GetAllActiveTarget() const {
    return LivingIn(members_);
}

BattleFormation::Targets BattleFormation::GetFrontUnits() const {
    return LivingIn(IsAnyFrontUnitAlive() ? FrontRow(members_) : BackRow(members_));
}

BattleFormation::Targets BattleFormation::GetRearUnits() const {
    return LivingIn(std::ranges::any_of(BackRow(members_), IsLiving) ? BackRow(members_)
                                                                     : FrontRow(members_));
}

BattleFormation::Targets BattleFormation::GetRandomTargets(int count) const {
    auto candidates = GetAllActiveTarget();
    Targets chosen;
    while (std::ssize(chosen) < count && !candidates.empty()) {
        const auto pick =
            candidates.begin() + ZelvoEngine::Random::Next(0, static_cast<int>(candidates.size()) - 1);
        chosen.push_back(*pick);
        candidates.erase(pick);
    }
    return chosen;
}

}  // namespace RoundBattle
