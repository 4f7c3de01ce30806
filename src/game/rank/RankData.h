#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/BattleUnit.h"
#include "store/RecordView.h"
#include "store/Records.h"
#include "store/json/JsonSql.h"

namespace GameLogic {

/// A ranked opponent: a read-only view of another player's save. What the save lacks is made up and not kept.
/// The save may hold anything, so whatever derives attributes or skills from it can throw.
class RankData : public RecordView {
public:
    /// The plan that an opponent fights with.
    static constexpr std::uint32_t PlanIndex = 0;

    /// Loads the gong fa, equipment, levels, skills, plans and pets of the save, whichever role they belong
    /// to.
    void Init(std::shared_ptr<const JsonSql> jsonSql, DB_Role opponent);

    template <class T>
    void ReadListData() {
        Load(Save().Select<T>());
    }

    const DB_Role& role() const { return role_.value(); }

    GameBattleAttr GetMergeBattleAttr() const;
    GameBattleAttr GetConfigAttr() const;
    GameBattleAttr GetEquipAttr() const;
    GameBattleAttr GetGongFaAttr() const;
    RoundBattle::BattleSkills GetCurEquipSkillConfigs() const;

    /// Level 1 if the save has none of this type.
    std::shared_ptr<DB_Level> GetLevelData(LevelType type) const;
    std::uint32_t GetLevel(LevelType type) const { return GetLevelData(type)->lv; }
    std::uint32_t GetExp(LevelType type) const { return GetLevelData(type)->exp; }
    std::uint32_t GetRoleLevel() const { return GetLevel(LevelType::Cultivation); }
    std::uint32_t GetRoleState() const;
    /// An empty plan if the save has none of this index.
    std::shared_ptr<DB_Battle_Plan> GetBattlePlan(std::uint32_t index) const;

private:
    const JsonSql& Save() const;

    std::shared_ptr<const JsonSql> jsonSql_;
    std::optional<DB_Role> role_;
};

}  // namespace GameLogic

namespace RoundBattle {

/// The opponent's own character.
BattleUnitPtr CreateByMapUnit(const GameLogic::RankData& player);

}  // namespace RoundBattle
