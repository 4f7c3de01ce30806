#pragma once

#include <optional>

#include "core/screen/CoordinateTools.h"
#include "engine/Service.h"

/// The pointer's buttons as the world sees them: not at all while the pointer is over the interface.
class InputExtend : public Engine::Service<InputExtend> {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// Whether a click ends in this frame, close to where it began. Ask in every frame.
    static bool GetMouseClickEventIgnoreUI(int button);

private:
    std::optional<Engine::Vector2> pressedAt_;
};

/// Follows a drag with the primary button.
class MouseDelta {
public:
    /// While the button is held, how far the pointer has come in the world. Call it in every frame.
    std::optional<Engine::Vector2> Update(const Camera& camera);

private:
    Engine::Vector2 pressedAt_;
};
