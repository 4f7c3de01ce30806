#pragma once

#include <cstdint>

/// The pet rules that the session applies and the pages foretell.
namespace GameLogic::PetCommon {

/// How the player settles a reroll: the `index` of a choice request.
enum RerollChoice : std::uint32_t { KeepCurrent = 1, TakeCandidates = 2 };

/// The pills that a released pet gives back for all that it has eaten.
std::uint64_t PillsFor(std::uint32_t lv, std::uint32_t exp);

}  // namespace GameLogic::PetCommon
