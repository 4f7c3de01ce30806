/*
 * Creates the folder if needed and takes an exclusive `flock` on a file named `lock` inside it,
 * which the open descriptor holds until the destructor closes it.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <system_error>

#include "platform/RefusalWindow.h"

namespace Platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    isNew_ = std::filesystem::create_directories(folder, error);
    if (!error) {
        // Close-on-exec keeps a program started from here from inheriting the descriptor, and with
        // it the lock.
        descriptor_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor_ < 0) error.assign(errno, std::generic_category());
    }
    if (error) {
        throw StartRefusal(std::system_error(error, "cannot use the data folder " + folder.string()).what(),
                           "存放存档的数据文件夹无法使用。请确认它是一个可以写入的文件夹。");
    }

    // A file system without locks is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(descriptor_);
        throw StartRefusal("another copy of the game is using the data folder " + folder.string(),
                           "另一个闲云录正在使用这份存档。请先关掉那个窗口，再打开游戏。");
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace Platform
