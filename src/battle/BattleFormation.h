#pragma once

#include <array>
#include <span>
#include <vector>

#include "battle/BattleUnit.h"

namespace RoundBattle {

/// One side of a battle: a front row of five slots and a back row behind it. A dead unit keeps its slot.
/// A copy holds the same units.
class BattleFormation {
public:
    static constexpr int RowCount = 5;
    static constexpr int SlotCount = 2 * RowCount;
    /// The order in which slots are filled: each row from its middle outwards.
    static constexpr auto InsertNum = TowerUnitInfo::InsertNum;

    using Members = std::array<BattleUnitPtr, SlotCount>;
    using Targets = std::vector<BattleUnit*>;

    /// Throws if the slot is taken or does not exist.
    void Set(int index, BattleUnitPtr unit);
    /// Both throw for more units than slots.
    void InsertBySort(const std::vector<BattleUnitPtr>& units);
    void InsertByRandom(const std::vector<BattleUnitPtr>& units);

    const Members& GetMembers() const { return members_; }
    /// The occupied slots, dead units included.
    int ActiveCount() const;
    bool Contains(const BattleUnit& unit) const { return IndexOf(unit) >= 0; }
    /// -1 for a stranger.
    int IndexOf(const BattleUnit& unit) const;
    bool IsAllDeath() const { return GetTarget() == nullptr; }
    bool IsAnyFrontUnitAlive() const;

    void OnBeforeRound();

    // Targets are living units, in slot order unless they are drawn.

    /// The first one, or null.
    BattleUnit* GetTarget() const;
    /// The one that faces an attacker in slot `index` of the other side, or else the first.
    BattleUnit* GetForwardTarget(int index) const;
    Targets GetAllActiveTarget() const;
    /// One row, or the other if nobody lives in it.
    Targets GetFrontUnits() const;
    Targets GetRearUnits() const;
    Targets GetRandomTargets(int count) const;

private:
    void Insert(const std::vector<BattleUnitPtr>& units, std::span<const int> slots);

    Members members_;
};

/// A unit and the slot that it stands in.
struct BattlePosition {
    int index = 0;
    BattleUnitPtr unit;
};

}  // namespace RoundBattle
