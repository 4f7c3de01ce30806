#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

/// The sentence that tells the player what to do about a file of the data folder that the game cannot read,
/// such as a pipe at the save's name: which file it is, what stands there, and whether a link leads to it.
/// Nothing for any other error, or for a file outside `dataFolder`, which the general sentence covers.
std::optional<std::string> DataFolderAdvice(const std::exception& error,
                                            const std::filesystem::path& dataFolder);
