/*
 * Polls the pointer on each update, logging clicks and drawing a rectangle while a drag is
 * reported.
 */
#include "scenes/aids/PointerProbe.h"

#include <fmt/format.h>

#include "core/screen/GizmosTools.h"
#include "engine/Log.h"
#include "engine/devices/Input.h"

void PointerProbe::Update() {
    const auto pointer = Engine::Input::MousePosition();
    if (InputExtend::GetMouseClickEventIgnoreUI(0))
        Engine::Log::Info(fmt::format("点击:({:.0f}, {:.0f})", pointer.x, pointer.y));

    const auto delta = drag_.Update(Camera());
    if (!delta) return;
    // With the pointer at (50, 40) and a delta of (20, 10), the drag began at (30, 30).
    const auto start = pointer - *delta;
    const Engine::Vector2 corners[] = {start, {pointer.x, start.y}, pointer, {start.x, pointer.y}};
    GizmosTools::DrawLines(corners);
}
