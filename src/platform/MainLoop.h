#pragma once

#include "platform/QuitSignals.h"
#include "platform/Stage.h"

namespace Platform {

/// Shows the window and runs frames in real time, until the window is closed or a quit signal arrives. Frames
/// run with `GameTurn` held. On a quit signal the loop first makes `lastSave`, which must need no display;
/// otherwise it makes it as it returns, before anything of the game is torn down, and a quit signal that
/// comes then bounds it as one in the loop does. Until the loop returns, the bounded exit of `quitSignals`
/// may make it instead: when the loop has not begun it within the exit's grace, as on a display that has
/// frozen, or at a second signal. When the display goes, Qt ends the process with status 1 from inside the
/// loop; the last save is made first, within the exit's bound. The exit makes it once.
void RunMainLoop(Stage& stage, QuitSignals& quitSignals, const Action& lastSave = {});

}  // namespace Platform
