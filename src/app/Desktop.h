#pragma once

#include <filesystem>
#include <optional>

#include "engine/Action.h"

/// Runs the game in a window until that is closed or a quit signal arrives. If it cannot start, it writes why
/// to standard error after the program's name, tells the player in a small window too, and returns false once
/// that has been closed. What fails after the start is thrown. Without a `dataFolder` it saves into a
/// temporary one, which is removed at the end.
[[nodiscard]] bool PlayOnDesktop(std::optional<std::filesystem::path> dataFolder,
                                 const Action& openFirstPage);
