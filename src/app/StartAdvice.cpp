#include "app/StartAdvice.h"

#include <fmt/format.h>

#include "engine/files/Files.h"
#include "store/SqlManager.h"
#include "ui/text/FileText.h"

namespace {

using Engine::Files::Unreadable;

bool IsIn(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::equivalent(file.parent_path(), folder, error);
}

/// A file that stops the start: what the player is told of it, and the file layer's line.
struct Stop {
    FileTrouble trouble;
    std::string line;
};

/// The name of the spare that a start reads where there is no save, if it lies in the data folder.
std::optional<std::filesystem::path> SpareName(const std::filesystem::path& dataFolder) {
    const auto spare = SpareOf(dataFolder);
    if (spare && IsIn(*spare, dataFolder)) return spare->filename();
    return std::nullopt;
}

/// The files that stop the start, in the order in which it reads them: the save, the spare where there is no
/// save, and the preferences. The file of `error` is told by it, and each other is read again.
std::vector<Stop> StopsBeside(const Unreadable& error, const std::filesystem::path& dataFolder) {
    std::vector<Stop> stops;
    const auto tell = [&](const Unreadable& unreadable) {
        stops.push_back({TroubleOf(unreadable, dataFolder), unreadable.what()});
    };
    bool isErrorTold = false;
    // Whether the file of that name holds bytes or stops the start, as `read` reads it.
    const auto look = [&](const std::filesystem::path& name, auto read) {
        if (name == error.file().filename()) {
            isErrorTold = true;
            tell(error);
            return true;
        }
        try {
            return read(dataFolder / name).has_value();
        } catch (const Unreadable& unreadable) {
            tell(unreadable);
            return true;
        }
    };
    const auto read = [](const std::filesystem::path& file) { return Engine::Files::Read(file); };
    const auto readPlain = [](const std::filesystem::path& file) { return Engine::Files::ReadPlain(file); };

    const bool isThereASave = look(SqlManager::SaveName, read);
    const auto spare = SpareName(dataFolder);
    if (spare && (!isThereASave || *spare == error.file().filename())) look(*spare, readPlain);
    look("Preferences.json", read);
    // Any other file, such as one that a link leads out of the folder to, is told alone.
    if (!isErrorTold) {
        stops.clear();
        tell(error);
    }
    return stops;
}

}  // namespace

std::optional<FolderAdvice> DataFolderAdvice(const std::exception& error,
                                             const std::filesystem::path& dataFolder) noexcept try {
    const auto* const unreadable = dynamic_cast<const Unreadable*>(&error);
    if (!unreadable || !IsIn(unreadable->file(), dataFolder)) return std::nullopt;

    FolderAdvice told{.folder = FolderShown(dataFolder)};
    bool isSpareToMove = false;
    for (const auto& [trouble, line] : StopsBeside(*unreadable, dataFolder)) {
        // Spaces around the folder and the file's name let a line break there, where a reader pauses.
        if (told.lines.empty()) {
            told.advice = fmt::format("数据文件夹 {} 里的", told.folder);
        } else {
            // Each further file on a line of its own.
            told.advice += "。\n那里的";
        }
        told.advice += fmt::format("{} {}。请{}", trouble.file, trouble.what, trouble.step);
        told.lines.push_back(line);
        isSpareToMove = isSpareToMove || (trouble.isSpare && !trouble.isMovedAside);
    }
    told.advice += "，再打开游戏。";
    // Without the spare, the game starts as for a new player.
    if (isSpareToMove) told.advice += "\n若想重新开始，也可以把上一次的存档移开。";
    return told;
} catch (const std::exception&) {
    // The general sentence is better than a refusal that fails while it is put together.
    return std::nullopt;
}
