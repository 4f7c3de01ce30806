#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// A new empty folder, removed with all that it holds when this object ends.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path_; }
    /// Writes a file below the folder, and any folders on the way to it. Returns its full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace Engine
