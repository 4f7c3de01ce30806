#include "ui/text/FileText.h"

#include <fmt/format.h>

#include <cerrno>
#include <optional>

#include "core/text/Utf8.h"
#include "store/SqlManager.h"

namespace {

using Engine::Files::Unfit;
using Engine::Files::Unreadable;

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

/// What stands at the name of a file that is no file, and that it, or the link to it, is to be moved.
void DescribeUnfit(const Unfit& unfit, FileTrouble& trouble) {
    std::error_code status;
    const bool isLink = std::filesystem::is_symlink(std::filesystem::symlink_status(unfit.file(), status));
    const auto bound = Engine::Files::ReadBound >> 20;
    const auto what = unfit.kind() == Unfit::Kind::TooLarge
                          // A space that never breaks keeps the size on one line.
                          ? fmt::format("大于 {}\u00a0MiB，不像是游戏写下的", bound)
                          : fmt::format("是一个{}，不是游戏能读的文件", KindOf(unfit.kind()));
    if (isLink) {
        const auto target = unfit.kind() == Unfit::Kind::TooLarge ? "的文件" : "的";
        trouble.what = fmt::format("是一个链接，它指向{}{}", target, what);
        trouble.step = "把这个链接移开";
    } else {
        trouble.what = what;
        trouble.step = "把它移开";
    }
    trouble.isMovedAside = true;
}

/// Why a file that is a file could not be read, and what the player can do about it.
void DescribeUnreadable(const Unreadable& unreadable, FileTrouble& trouble) {
    switch (unreadable.code().value()) {
        case EACCES:
        case EPERM:
            trouble.what = "不允许游戏读取";
            trouble.step = "让游戏有读取它的权限";
            return;
        case EIO:
            trouble.what = "读不出来，磁盘报告了错误";
            trouble.step = "检查这块磁盘";
            return;
        case ELOOP:
            trouble.what = "是一个链接，它绕成了一个圈，指不到任何文件";
            trouble.step = "把这个链接移开";
            trouble.isMovedAside = true;
            return;
    }
    trouble.what = fmt::format("无法读取，系统给出的原因是“{}”", unreadable.code().message());
    trouble.step = "先解决这个问题";
}

}  // namespace

FileTrouble TroubleOf(const Unreadable& error, const std::filesystem::path& dataFolder) {
    FileTrouble trouble;
    const auto name = error.file().filename();
    const auto shownName = Utf8::Sanitize(name.string());
    // The lock is opened, never read, and the spare is read only where there is no save, as a plain file.
    if (name == SqlManager::SaveName) {
        trouble.file = "存档 " + shownName;
    } else if (const auto spare = SpareOf(dataFolder); spare && name == spare->filename()) {
        trouble.file = "上一次的存档 " + shownName;
        trouble.isSpare = true;
    } else if (name == "Preferences.json") {
        trouble.file = "设置文件 " + shownName;
    } else {
        trouble.file = "文件 " + shownName;
    }
    if (const auto* const unfit = dynamic_cast<const Unfit*>(&error)) {
        DescribeUnfit(*unfit, trouble);
    } else {
        DescribeUnreadable(error, trouble);
    }
    return trouble;
}

std::string FolderShown(const std::filesystem::path& folder) {
    std::error_code error;
    auto whole = std::filesystem::absolute(folder, error);
    if (error) whole = folder;
    whole = whole.lexically_normal();
    if (!whole.has_filename() && whole.has_relative_path()) whole = whole.parent_path();
    return Utf8::Sanitize(whole.string());
}

std::optional<std::filesystem::path> SpareOf(const std::filesystem::path& dataFolder) {
    try {
        return Engine::Files::SpareBeside(dataFolder / SqlManager::SaveName);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
