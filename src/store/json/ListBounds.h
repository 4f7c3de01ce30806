#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "config/attributes/BattleAttrType.h"
#include "store/Records.h"

/// The longest list that play can put in each list field of a stored record. A store from anywhere (another
/// player's, the server's copy or the player's own file) with a longer one is made up, and is refused whole
/// before that list is read.
namespace Stored::ListBounds {

/// A formation has ten slots, each for one pet or imprint.
inline constexpr std::size_t FormationSlots = 10;
/// Far more skills than any fighter learns. A share code holds at most as many.
inline constexpr std::size_t MostSkills = 64;
/// An imprint holds one value for each attribute type, as its share code does.
inline constexpr std::size_t AttributeTypes = AllBattleAttrTypes.size();
/// A new pet draws at most four aptitudes, and a reroll draws the same ones again.
inline constexpr std::size_t PetAptitudes = 4;
/// Forging gives a piece one attribute for each unit of material. The most forging value there is (the
/// last realm's 960, raised 75% at the last forging level) over the least that a material has (20) is 84.
inline constexpr std::size_t EquipAttributes = 84;
/// Worn equipment and gong fa: the last realm's six pieces, and its three gong fa beside the main one.
inline constexpr std::size_t WornEquipment = 6;
inline constexpr std::size_t WornGongFa = 4;

struct Bound {
    std::string_view table;
    std::string_view member;
    std::size_t most;
};

inline constexpr std::array All = {
    Bound{GameLogic::DB_Battle_Plan::FullName, "battle_units", FormationSlots},
    Bound{GameLogic::DB_Battle_Plan::FullName, "skills", MostSkills},
    Bound{GameLogic::DB_Battle_Plan::FullName, "equips", WornEquipment},
    Bound{GameLogic::DB_Battle_Plan::FullName, "gfs", WornGongFa},
    Bound{GameLogic::DB_Pet::FullName, "skills", MostSkills},
    Bound{GameLogic::DB_Pet::FullName, "random_skills", MostSkills},
    Bound{GameLogic::DB_Pet::FullName, "attrs", PetAptitudes},
    Bound{GameLogic::DB_Pet::FullName, "random_attrs", PetAptitudes},
    Bound{GameLogic::DB_Equip::FullName, "attrs", EquipAttributes},
    Bound{GameLogic::DB_Share::FullName, "attrs", AttributeTypes},
    Bound{GameLogic::DB_Share::FullName, "skills", MostSkills},
};

}  // namespace Stored::ListBounds
