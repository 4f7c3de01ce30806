#include "app/StartAdvice.h"

#include <fmt/format.h>

#include <cerrno>

#include "engine/files/Files.h"
#include "store/SqlManager.h"

namespace {

using Engine::Files::Unfit;
using Engine::Files::Unreadable;

bool IsIn(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::equivalent(file.parent_path(), folder, error);
}

/// The name of the spare that a start reads where there is no save: beside the file that the save's name
/// leads to. A save's name that leads nowhere, such as a link to itself, has no spare that a start reads.
std::optional<std::filesystem::path> SpareName(const std::filesystem::path& dataFolder) {
    try {
        return Engine::Files::SpareBeside(dataFolder / SqlManager::SaveName).filename();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

/// The file's name after what it is to the player. The lock is opened, never read, and the spare is read only
/// where there is no save, as a plain file.
std::string UseAndName(const std::filesystem::path& file, const std::filesystem::path& dataFolder) {
    const auto name = file.filename().string();
    if (name == SqlManager::SaveName) return "存档 " + name;
    if (name == SpareName(dataFolder)) return "上一次的存档 " + name;
    if (name == "Preferences.json") return "设置文件 " + name;
    return "文件 " + name;
}

/// What stands there, as the end of "是一个…".
const char* KindOf(Unfit::Kind kind) {
    switch (kind) {
        case Unfit::Kind::Folder: return "文件夹";
        case Unfit::Kind::Pipe: return "管道";
        case Unfit::Kind::Socket: return "套接字";
        case Unfit::Kind::Device: return "设备文件";
        case Unfit::Kind::TooLarge: break;
    }
    return "文件";
}

std::string UnfitAdvice(const Unfit& unfit, const std::string& file, bool isLink) {
    const auto bound = Engine::Files::ReadBound >> 20;
    const auto what = unfit.kind() == Unfit::Kind::TooLarge
                          // A space that never breaks keeps the size on one line.
                          ? fmt::format("大于 {}\u00a0MiB,不像是游戏写下的", bound)
                          : fmt::format("是一个{},不是游戏能读的文件", KindOf(unfit.kind()));
    if (isLink) {
        const auto target = unfit.kind() == Unfit::Kind::TooLarge ? "的文件" : "的";
        return fmt::format("数据文件夹里的{} 是一个链接,它指向{}{}。请把这个链接移开,再打开游戏。", file,
                           target, what);
    }
    return fmt::format("数据文件夹里的{} {}。请把它移开,再打开游戏。", file, what);
}

/// Why a file that is a file could not be read, and what the player can do about it.
std::string UnreadableAdvice(const Unreadable& unreadable, const std::string& file) {
    switch (unreadable.code().value()) {
        case EACCES:
        case EPERM:
            return fmt::format("数据文件夹里的{} 不允许游戏读取。请让游戏有读取它的权限,再打开游戏。", file);
        case EIO:
            return fmt::format("数据文件夹里的{} 读不出来,磁盘报告了错误。请检查这块磁盘,再打开游戏。", file);
        case ELOOP:
            return fmt::format(
                "数据文件夹里的{} 是一个链接,它绕成了一个圈,指不到任何文件。请把这个链接移开,再打开游戏。",
                file);
    }
    return fmt::format("数据文件夹里的{} 无法读取,系统给出的原因是“{}”。请先解决这个问题,再打开游戏。", file,
                       unreadable.code().message());
}

}  // namespace

std::optional<std::string> DataFolderAdvice(const std::exception& error,
                                            const std::filesystem::path& dataFolder) noexcept try {
    const auto* const unreadable = dynamic_cast<const Unreadable*>(&error);
    if (!unreadable || !IsIn(unreadable->file(), dataFolder)) return std::nullopt;

    const auto file = UseAndName(unreadable->file(), dataFolder);
    if (const auto* const unfit = dynamic_cast<const Unfit*>(unreadable)) {
        std::error_code status;
        const bool isLink =
            std::filesystem::is_symlink(std::filesystem::symlink_status(unfit->file(), status));
        return UnfitAdvice(*unfit, file, isLink);
    }
    return UnreadableAdvice(*unreadable, file);
} catch (const std::exception&) {
    // The general sentence is better than a refusal that fails while it is put together.
    return std::nullopt;
}
