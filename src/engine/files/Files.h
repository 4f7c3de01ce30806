#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Service.h"

/// Whole-file reads and writes. Every failure is a std::system_error that names the file.
namespace Engine::Files {

/// The bytes of a file, or nothing if there is no such file.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces a file so that a crash, a power cut or a full disk leaves either the old bytes or the new. The
/// old bytes stay beside it, under the name of the next write, until that write goes over them; a spare that
/// is a link, or has a second name, is never written through but replaced by a new one. A file that is a
/// symbolic link is written where the link leads.
void Replace(const std::filesystem::path& path, std::string_view bytes);

/// Removes a file that `Replace` wrote, with the bytes that it kept beside it. A link stays; what it leads to
/// goes.
void Remove(const std::filesystem::path& path);

/// The file that holds the bytes of `path`: the file itself, or the end of the symbolic links that it is.
std::filesystem::path Behind(const std::filesystem::path& path);

/// Where `Replace` keeps the bytes that its last write of `path` replaced: beside the file behind `path`.
std::filesystem::path SpareBeside(const std::filesystem::path& path);

/// The bytes of a plain file, or nothing if there is none at `path`. A symbolic link is not followed, and a
/// pipe, a device or a folder is not opened, so the call never waits.
std::optional<std::string> ReadPlain(const std::filesystem::path& path);

/// The system calls of `Replace`, in order.
enum class Step { Create, Write, Flush, Close, Rename, OpenFolder, FlushFolder };

/// While one of these exists, it is asked before each step of `Replace`, so that a test can fail that step.
class Interceptor : public Service<Interceptor> {
public:
    virtual ~Interceptor() = default;

    /// The error number with which the step shall fail, or 0 to let it run.
    virtual int Before(Step step, const std::filesystem::path& path) = 0;
};

}  // namespace Engine::Files
