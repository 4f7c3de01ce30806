#pragma once

#include <filesystem>
#include <optional>

#include "engine/Action.h"

/// Runs the game in a window until that is closed or a quit signal arrives. Throws if it cannot start, once a
/// small window has told the player why and been closed.
/// Without a `dataFolder` it saves into a temporary one, which is removed at the end.
void PlayOnDesktop(std::optional<std::filesystem::path> dataFolder, const Action& openFirstPage);
