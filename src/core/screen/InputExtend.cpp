/*
 * Filters button states by whether the pointer is over the interface, and builds clicks and drags
 * from press positions kept between frames.
 */
#include "core/screen/InputExtend.h"

#include "engine/devices/Input.h"

using Engine::Input;

bool InputExtend::GetMouseButton(int button) {
    return Input::GetMouseButton(button) && !Input::IsPointerOverInterface();
}

bool InputExtend::GetMouseButtonDown(int button) {
    return Input::GetMouseButtonDown(button) && !Input::IsPointerOverInterface();
}

bool InputExtend::GetMouseButtonUp(int button) {
    return Input::GetMouseButtonUp(button) && !Input::IsPointerOverInterface();
}

bool InputExtend::GetMouseClickEventIgnoreUI(int button) {
    constexpr float ClickRadius = 10;

    auto& pressedAt = Current().pressedAt_;
    // A press over the interface must also drop the old position, or its release over the world
    // could count as a click.
    if (Input::GetMouseButtonDown(button)) pressedAt.reset();
    if (GetMouseButtonDown(button)) pressedAt = Input::MousePosition();
    if (!pressedAt || !GetMouseButtonUp(button)) return false;
    // Comparing squares avoids a root: 6 across and 8 down is exactly 100 and still counts.
    return (Input::MousePosition() - *pressedAt).SqrMagnitude() <= ClickRadius * ClickRadius;
}

std::optional<Engine::Vector2> MouseDelta::Update(const Camera& camera) {
    if (Input::GetMouseButtonDown(0)) pressedAt_ = Input::MousePosition();
    if (!Input::GetMouseButton(0)) return std::nullopt;
    // Both points use the current camera, so at zoom 2 a move of 30 on the screen gives 15 in the
    // world.
    return CoordinateTools::ScreenToWorldPoint(camera, Input::MousePosition()) -
           CoordinateTools::ScreenToWorldPoint(camera, pressedAt_);
}
