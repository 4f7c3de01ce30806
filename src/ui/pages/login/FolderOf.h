#pragma once

#include <filesystem>
#include <string>

/// Where the notice of a recovered save says that `file` lies: the data folder by that name, or any other
/// folder, as behind a link, as this one, and then on a line of its own the folder itself, which fits the
/// dialog. The folders are compared as the start compares them, so that `--data-dir DIR/` is the data folder
/// too.
std::string FolderOf(const std::filesystem::path& file);
