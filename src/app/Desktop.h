#pragma once

#include <filesystem>

#include "engine/Action.h"

/// Runs the game in a window until that is closed or a quit signal arrives. Throws if it cannot start.
void PlayOnDesktop(const std::filesystem::path& dataFolder, const Action& openFirstPage);
