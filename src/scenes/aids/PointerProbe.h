#pragma once

#include "core/screen/InputExtend.h"
#include "engine/scene/Component.h"

/// Tries the pointer helpers: logs each click that misses the interface, and outlines a drag.
class PointerProbe : public Engine::Component {
    void Update() override;

    MouseDelta drag_;
};
