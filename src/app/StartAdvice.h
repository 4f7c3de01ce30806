#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

/// The sentence that tells the player what to do about a file of the data folder that the game cannot read,
/// such as a pipe at the save's name or a save that the game may not open: which file it is, what stands
/// there or why it cannot be read, and a step that the player can take. Nothing for any other error, for a
/// file outside `dataFolder`, or where the sentence cannot be made, which the general sentence covers.
std::optional<std::string> DataFolderAdvice(const std::exception& error,
                                            const std::filesystem::path& dataFolder) noexcept;
