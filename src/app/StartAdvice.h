#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// What the refusal of a start tells of the files of the data folder that stop it.
struct FolderAdvice {
    /// The sentence for the player: where the data folder is, and for each file that stops the start, which
    /// file it is, what stands there or why it cannot be read, and a step that the player can take.
    std::string advice;
    /// The data folder as the sentence writes it, which a window may shorten to fit.
    std::string folder;
    /// The file layer's line for each of those files, in the sentence's order.
    std::vector<std::string> lines;
};

/// The advice on a file of the data folder that the game cannot read, such as a pipe at the save's name or a
/// save that the game may not open. Every other file that would stop the start is told of too, the save
/// first, so that one start names them all. Nothing for any other error, for a file outside `dataFolder`, or
/// where the advice cannot be made, which the general sentence covers.
std::optional<FolderAdvice> DataFolderAdvice(const std::exception& error,
                                             const std::filesystem::path& dataFolder) noexcept;
