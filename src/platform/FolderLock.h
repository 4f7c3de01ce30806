#pragma once

#include <filesystem>

namespace Platform {

/// Reserves a folder for this process, creating it if need be. The lock ends with the process, however that
/// ends, so none is ever left behind.
class FolderLock {
public:
    /// Throws a `StartRefusal` when the folder cannot be used or another process holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Whether the folder did not exist and was made for the lock.
    bool IsNew() const { return isNew_; }

private:
    int descriptor_ = -1;
    bool isNew_ = false;
};

}  // namespace Platform
