#include "app/StartAdvice.h"

#include <fmt/format.h>

#include "engine/files/Files.h"
#include "store/SqlManager.h"

namespace {

using Engine::Files::Unfit;

bool IsIn(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::equivalent(file.parent_path(), folder, error);
}

/// The file's name after what it is to the player. The lock is opened, never read, and the spare is read only
/// where there is no save, as a plain file.
std::string UseAndName(const std::filesystem::path& file, const std::filesystem::path& dataFolder) {
    const auto name = file.filename().string();
    if (name == SqlManager::SaveName) return "存档 " + name;
    if (name == Engine::Files::SpareBeside(dataFolder / SqlManager::SaveName).filename()) {
        return "上一次的存档 " + name;
    }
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

}  // namespace

std::optional<std::string> DataFolderAdvice(const std::exception& error,
                                            const std::filesystem::path& dataFolder) {
    const auto* const unfit = dynamic_cast<const Unfit*>(&error);
    if (!unfit || !IsIn(unfit->file(), dataFolder)) return std::nullopt;

    std::error_code status;
    const bool isLink = std::filesystem::is_symlink(std::filesystem::symlink_status(unfit->file(), status));
    const auto file = UseAndName(unfit->file(), dataFolder);
    const auto bound = Engine::Files::ReadBound >> 20;
    const auto what = unfit->kind() == Unfit::Kind::TooLarge
                          // A space that never breaks keeps the size on one line.
                          ? fmt::format("大于 {}\u00a0MiB,不像是游戏写下的", bound)
                          : fmt::format("是一个{},不是游戏能读的文件", KindOf(unfit->kind()));
    if (isLink) {
        const auto target = unfit->kind() == Unfit::Kind::TooLarge ? "的文件" : "的";
        return fmt::format("数据文件夹里的{} 是一个链接,它指向{}{}。请把这个链接移开,再打开游戏。", file,
                           target, what);
    }
    return fmt::format("数据文件夹里的{} {}。请把它移开,再打开游戏。", file, what);
}
