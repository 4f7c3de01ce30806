#pragma once

#include "platform/QuitSignals.h"
#include "platform/Stage.h"

namespace Platform {

/// Shows the window and runs frames in real time, until the window is closed or a quit signal arrives. Frames
/// run with `GameTurn` held. On a quit signal the loop first makes `lastSave`, which must need no display.
/// Until the loop returns, the bounded exit of `quitSignals` waits for it, or makes it if the loop has not
/// begun it, when it ends the process meanwhile: the exit makes it once.
void RunMainLoop(Stage& stage, QuitSignals& quitSignals, const Action& lastSave = {});

}  // namespace Platform
