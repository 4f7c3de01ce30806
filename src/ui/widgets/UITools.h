#pragma once

#include "engine/view/Controls.h"

namespace UITools {

/// Runs `action` on the button's next click only.
void AddOnceActionToButton(const Engine::Handle<Engine::Button>& btn, Action action);

}  // namespace UITools
