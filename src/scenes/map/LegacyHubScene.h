#pragma once

#include "scenes/DemoScene.h"

/// Signs in, as a new role if the save has none, sows the map with herbs and ores, and opens the legacy hub.
void OpenLegacyHub(const SceneOptions&);
