#pragma once

#include "scenes/DemoScene.h"

// The scenes of those development aids that need a key to show what they do.

void OpenRewardAdMono(const SceneOptions&);
void OpenDataManagerTest(const SceneOptions&);
