#pragma once

#include "engine/devices/Clock.h"
#include "engine/devices/Environment.h"

namespace Bot {

inline constexpr int MidGame = 45;
inline constexpr int LateGame = 85;

/// Writes a save of that level, 11 to 90, with something in every feature: a full bag, gong fa, skills,
/// equipment, pets in formation, herbs, recipes, imprints, task progress, a half-cleared tower floor, idle
/// time, and experience for a breakthrough. Test requests make it quick, and one seed gives one save.
///
/// The data folder must hold no role, and no game may be running: call it from a fixture's constructor. The
/// role was last seen ten minutes before the clock's time, which is left as it was.
void WriteSampleSave(const Engine::Environment& environment, Engine::ManualClock& clock, int level);

}  // namespace Bot
