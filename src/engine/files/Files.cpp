#include "engine/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace Engine::Files {
namespace {

using std::filesystem::path;

/// An open file, closed at the end of its scope at the latest.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) Close();
    }

    int Number() const { return number_; }
    int Close() { return ::close(std::exchange(number_, -1)); }

private:
    int number_;
};

[[noreturn]] void Fail(int error, const std::string& verb, const path& file) {
    throw std::system_error(error, std::generic_category(), "cannot " + verb + " " + file.string());
}

/// Makes one system call towards replacing `file`, again if a signal interrupts it, and checks the result.
template <class Call>
auto Checked(Step step, const path& file, Call call) {
    if (Interceptor::Exists()) {
        if (const int error = Interceptor::Current().Before(step, file)) Fail(error, "write", file);
    }
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    if (result < 0) Fail(errno, "write", file);
    return result;
}

/// The file that is written before it takes `file`'s place. Once it has, it holds the bytes it replaced, and
/// the next write goes over them: a file that keeps its blocks costs the disk about half as much as a new
/// one.
path SpareOf(const path& file) {
    return file.string() + ".tmp";
}

/// Where the bytes of `file` are kept: the file itself, or the end of the symbolic links that it is. A player
/// who links the save elsewhere, say into a synced folder, wants every save there.
path Resolved(path file) {
    constexpr int mostLinks = 40;
    for (int links = 0; links < mostLinks; ++links) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) return file;
        const auto target = std::filesystem::read_symlink(file);
        file = file.parent_path() / target;
    }
    Fail(ELOOP, "write", file);
}

/// The spare, open for writing. The old one is written over only if it is a plain file with no other name:
/// a symbolic link, or a hard link that a backup made, leads to bytes that are not the game's to change. Any
/// other spare is removed, never followed, and a new one made in its place.
int OpenSpare(const path& spare) {
    // Opening a named pipe for writing would wait for a reader.
    const int reused = ::open(spare.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (reused >= 0) {
        struct stat status {};
        if (::fstat(reused, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) return reused;
        ::close(reused);
    }
    if (::unlink(spare.c_str()) < 0 && errno != ENOENT) return -1;
    return ::open(spare.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

void WriteDurably(const path& spare, const path& file, std::string_view bytes) {
    Descriptor out(Checked(Step::Create, file, [&] { return OpenSpare(spare); }));
    const auto size = static_cast<off_t>(bytes.size());
    while (!bytes.empty()) {
        const auto written =
            Checked(Step::Write, file, [&] { return ::write(out.Number(), bytes.data(), bytes.size()); });
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    Checked(Step::Write, file, [&] { return ::ftruncate(out.Number(), size); });
    Checked(Step::Flush, file, [&] { return ::fsync(out.Number()); });
    Checked(Step::Close, file, [&] { return out.Close(); });
}

/// Swaps the two names in one step, or renames where that cannot be done: there is no file yet, or the file
/// system cannot swap.
int TakePlace(const path& spare, const path& file) {
    const int swapped = ::renameat2(AT_FDCWD, spare.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE);
    if (swapped == 0 || (errno != ENOENT && errno != EINVAL && errno != ENOSYS)) return swapped;
    return ::rename(spare.c_str(), file.c_str());
}

}  // namespace

std::optional<std::string> Read(const path& file) {
    const Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.Number() < 0) {
        if (errno == ENOENT) return std::nullopt;
        Fail(errno, "read", file);
    }
    std::string bytes;
    std::array<char, 65536> buffer;
    while (const auto count = ::read(in.Number(), buffer.data(), buffer.size())) {
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail(errno, "read", file);
        }
    }
    return bytes;
}

void Replace(const path& link, std::string_view bytes) {
    const path file = Resolved(link);
    const path spare = SpareOf(file);
    try {
        WriteDurably(spare, file, bytes);
        Checked(Step::Rename, file, [&] { return TakePlace(spare, file); });
        const path folderPath = std::filesystem::absolute(file).parent_path();
        const Descriptor folder(Checked(Step::OpenFolder, file, [&] {
            return ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }));
        Checked(Step::FlushFolder, file, [&] { return ::fsync(folder.Number()); });
    } catch (const std::system_error&) {
        // Until the folder is flushed, the disk may still name the spare as the file, so it is never written
        // over.
        ::unlink(spare.c_str());
        throw;
    }
}

void Remove(const path& link) {
    const path file = Resolved(link);
    for (const auto& made : {file, SpareOf(file), SpareOf(link)}) std::filesystem::remove(made);
}

path Behind(const path& link) {
    return Resolved(link);
}

path SpareBeside(const path& link) {
    return SpareOf(Resolved(link));
}

std::optional<std::string> ReadPlain(const path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))) return std::nullopt;
    // Checked again on the opened file, which may have been swapped for something else in between.
    const Descriptor in(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.Number() < 0) {
        if (errno == ENOENT || errno == ELOOP) return std::nullopt;
        Fail(errno, "read", file);
    }
    struct stat status {};
    if (::fstat(in.Number(), &status) < 0) Fail(errno, "read", file);
    if (!S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes;
    std::array<char, 65536> buffer;
    while (const auto count = ::read(in.Number(), buffer.data(), buffer.size())) {
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail(errno, "read", file);
        }
    }
    return bytes;
}

}  // namespace Engine::Files
