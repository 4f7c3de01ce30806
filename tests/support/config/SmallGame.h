/*
 * Constants that let tests name rows of the small game. Change them together with the table text,
 * which repeats the numbers as literals. An id is unique only within its table, so the namespaces
 * matter: `Item::ExpPill` is 2011001 while `Recipe::ExpPill` is 1.
 */
#pragma once

/// Names for the ids in the tables of SmallGame.cpp.
namespace SmallGame {

// Equals the row count of the level, pet and battle attribute tables, so level 31 has no row.
inline constexpr int TopLevel = 30;

namespace Item {
inline constexpr int Herb = 1010001;
inline constexpr int Fang = 1020001;
inline constexpr int Iron = 1030001;
inline constexpr int Silver = 1030002;
inline constexpr int Gold = 1030003;
inline constexpr int Shard = 1041001;
inline constexpr int SkillReroll = 2010001;
inline constexpr int AptitudeReroll = 2010002;
inline constexpr int PetPill = 2010003;
inline constexpr int ExpPill = 2011001;
inline constexpr int BreakthroughPill = 2012001;
inline constexpr int RecipeScroll = 2020001;
inline constexpr int GongFaBook = 2030001;
inline constexpr int SkillBook = 2040001;
inline constexpr int PetEgg = 2051001;
inline constexpr int Gift = 2051002;
inline constexpr int Seedling = 3010001;
}  // namespace Item

namespace Skill {
// A skill's effect rows append the level to its id: `Slash` at level 3 is row 100013.
inline constexpr int BasicAttack = 10000;
inline constexpr int Slash = 10001;
inline constexpr int Firestorm = 10002;
inline constexpr int Bite = 11001;
inline constexpr int Claw = 11002;
inline constexpr int Howl = 11003;
inline constexpr int Pounce = 11004;
}  // namespace Skill

namespace GongFa {
inline constexpr int Starting = 2039999;
inline constexpr int IronBody = 1;
inline constexpr int SwiftWind = 2;
}  // namespace GongFa

namespace Monster {
inline constexpr int Wolf = 101;
inline constexpr int Ghost = 102;
inline constexpr int Tiger = 201;
}  // namespace Monster

namespace Recipe {
inline constexpr int ExpPill = 1;
inline constexpr int PetPill = 2;
}  // namespace Recipe

namespace Task {
inline constexpr int WinBattles = 1001001;
inline constexpr int MakePills = 1001002;
inline constexpr int HarvestHerbs = 1001003;
inline constexpr int Forge = 1001004;
// Its row has type 1, where the four above have type 3.
inline constexpr int NotDaily = 2001001;
}  // namespace Task

}  // namespace SmallGame
