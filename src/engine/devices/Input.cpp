/*
 * Collects button presses and releases for one frame until EndFrame clears them, while held
 * buttons last until released.
 */
#include "engine/devices/Input.h"

namespace Engine {

bool Input::IsPointerOverInterface() {
    const auto& self = Current();
    // With no hit test set the answer is false; calling an empty std::function would throw.
    return self.hitTest_ && self.hitTest_(self.position_);
}

void Input::PressButton(int button) {
    held_.insert(button);
    pressed_.insert(button);
}

void Input::ReleaseButton(int button) {
    held_.erase(button);
    released_.insert(button);
}

void Input::EndFrame() {
    pressed_.clear();
    released_.clear();
    keys_.clear();
}

}  // namespace Engine
