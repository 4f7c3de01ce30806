#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/files/Files.h"

/// What the player is told of a file of the data folder that the game cannot read, in pieces that a refusal
/// of the start and a notice in the game each make their sentence of.
struct FileTrouble {
    /// The file as the player knows it, with its name: "存档 PlayerData.bytes".
    std::string file;
    /// What stands there or why it cannot be read, to follow the file: "不允许游戏读取".
    std::string what;
    /// A step that the player can take, to follow "请": "让游戏有读取它的权限".
    std::string step;
    /// Whether it is the save before the last, which the start reads only where there is no save.
    bool isSpare = false;
    /// Whether the step already moves the file aside.
    bool isMovedAside = false;
};

/// The trouble that `error` names, with its file named after what it is to the data folder `dataFolder`.
FileTrouble TroubleOf(const Engine::Files::Unreadable& error, const std::filesystem::path& dataFolder);

/// A folder as the player finds it: whole from the root, in UTF-8 whatever its bytes, and without a
/// separator at its end.
std::string FolderShown(const std::filesystem::path& folder);

/// The spare that a start reads where there is no save in `dataFolder`: beside the file that the save's name
/// leads to. A save's name that leads nowhere, such as a link to itself, has none.
std::optional<std::filesystem::path> SpareOf(const std::filesystem::path& dataFolder);
