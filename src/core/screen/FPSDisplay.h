#pragma once

#include "engine/scene/Component.h"

/// Shows the smoothed frame rate over everything else.
class FPSDisplay : public Engine::Component {
public:
    /// The label's top left corner.
    float x = 20;
    float y = 20;

private:
    void Update() override;

    float deltaTime_ = 0;
};
