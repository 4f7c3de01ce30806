#pragma once

#include "scenes/DemoScene.h"

// These talk to the server at the given port of this machine, or else to a `ChatRelay` of their own.

void OpenChatApp(const SceneOptions& options);
void OpenChatPage(const SceneOptions& options);
