#pragma once

#include "platform/QuitSignals.h"
#include "platform/Stage.h"

namespace Platform {

/// Shows the window and runs frames in real time, until the window is closed or a quit signal arrives.
void RunMainLoop(Stage& stage, const QuitSignals& quitSignals);

}  // namespace Platform
