#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

#include "config/tables/AlchemyTables.h"
#include "config/tables/AttributeTables.h"
#include "config/tables/ForgingTables.h"
#include "config/tables/GongFaInfoConfig.h"
#include "config/tables/ItemInfoConfig.h"
#include "config/tables/MapTables.h"
#include "config/tables/MonsterTables.h"
#include "config/tables/RealmTables.h"
#include "config/tables/SkillConfig.h"
#include "config/tables/SkillEffectTables.h"
#include "config/tables/TaskTables.h"
#include "config/tables/TextTables.h"
#include "config/tables/TowerInfoConfig.h"
#include "engine/TypeName.h"

/// A list of row classes.
template <class... Rows>
struct RowClasses {
    static constexpr std::size_t Count = sizeof...(Rows);

    /// The place of `T` in the list, or `Count`.
    template <class T>
    static consteval std::size_t IndexOf() {
        std::size_t index = 0;
        static_cast<void>(((std::is_same_v<T, Rows> || (++index, false)) || ...));
        return index;
    }

    template <class Visit>
    static void ForEach(Visit visit) {
        (visit(std::type_identity<Rows>{}), ...);
    }
};

/// Every table, in the order of loading. A load step may use what an earlier table has derived: items use
/// the attribute groups, and skills the effect values.
using TableList =
    RowClasses<AttrGroupConfig, AlchemyFormulaConfig, AlchemyInfoConfig, ConstConfig, ItemInfoConfig,
               MonsterInfoConfig, PlantInfoConfig, GradeInfoConfig, MapInfoConfig, GongFaInfoConfig,
               BattleAttrConfig, BattleAttrNumberConfig, EquipNameConfig, ForgingInfoConfig, NPCInfoConfig,
               MapNodeInfoConfig, GoodsConfig, TaskInfoConfig, TaskDesConfig, CultivationInfoConfig,
               EquipMeltingConfig, MonsterCommonReward, StateInfoConfig, AttrQualityValueConfig,
               MonsterStateInfoConfig, SkillLevelConfig, SkillQualityConfig, SkillEffectValueConfig,
               SkillEffectConfig, SkillConfig, TowerInfoConfig, PetInfoConfig, BattleMapConfig>;

/// The name of a table's file in assets/Config: its row class without "Config", except for the skills.
template <class T>
std::string TableName() {
    if (std::is_same_v<T, SkillConfig>) return "SkillInfo";
    const auto rowClass = Engine::TypeName<T>();
    return rowClass.substr(0, rowClass.rfind("Config"));
}
