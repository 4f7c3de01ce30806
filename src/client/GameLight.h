#pragma once

#include "core/services/MonoSingleton.h"

/// Dims the pages as the player has set it. Its object is an image that covers them.
class GameLight : public MonoSingleton<GameLight> {
public:
    /// Throws if the scene has no light.
    static void RefreshState();

private:
    void Start() override { RefreshState(); }
};
