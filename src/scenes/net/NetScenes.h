#pragma once

#include "scenes/DemoScene.h"

// The scenes of the socket layer. The three clients look for a server on this machine, such as `ServerApp`.

void OpenServerApp(const SceneOptions& options);
void OpenClientApp(const SceneOptions& options);
void OpenTestClient(const SceneOptions& options);
void OpenMultiTest(const SceneOptions& options);
