#include "engine/files/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <stdexcept>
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

/// Makes one system call towards replacing or reading `file`, again if a signal interrupts it. While an
/// interceptor exists, it may make the call fail instead, as the file system would. A failure leaves the
/// error in errno.
template <class Call>
auto Attempted(Step step, const path& file, Call call) -> decltype(call()) {
    if (Interceptor::Exists()) {
        if (const int error = Interceptor::Current().Before(step, file)) {
            errno = error;
            return -1;
        }
    }
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

/// Makes one system call towards replacing `file`, as `Attempted` does, and throws if it fails.
template <class Call>
auto Checked(Step step, const path& file, Call call) {
    const auto result = Attempted(step, file, call);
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

/// What a fresh name adds to the name of the file that it is written beside: a dash and six letters or
/// digits, which the system picks in the place of the X.
constexpr std::string_view FreshEnd = "-XXXXXX";

/// Opens a fresh file for writing beside `name`, under a name that nothing else has, and returns that.
int OpenFresh(path& name) {
    std::string fresh = name.string() + std::string(FreshEnd);
    const int number = ::mkostemp(fresh.data(), O_CLOEXEC);
    if (number >= 0) name = std::move(fresh);
    return number;
}

/// Opens a new file at `through`'s name, in place of whatever stands there if that can be unlinked without
/// following it. What can be neither written over nor unlinked, such as a folder, is left standing, and
/// `through` becomes a fresh name beside it.
int OpenNew(path& through) {
    if (::unlink(through.c_str()) == 0 || errno == ENOENT) {
        const int made = ::open(through.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (made >= 0) return made;
    }
    return OpenFresh(through);
}

/// Opens the file that the write goes through, which is the spare if it can be: the old spare is written
/// over only if it is a plain file with no other name, since a symbolic link, or a hard link that a backup
/// made, leads to bytes that are not the game's to change. Any other spare is replaced by a new one.
int OpenSpare(path& through) {
    // Opening a named pipe for writing would wait for a reader.
    const int reused = ::open(through.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (reused >= 0) {
        struct stat status {};
        if (::fstat(reused, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) return reused;
        ::close(reused);
    }
    return OpenNew(through);
}

/// Opens the file that `size` bytes are written through, no longer than them. A spare that is longer is
/// shortened first; where the file system refuses that, as some do even for a file of their own making, a
/// new file takes the spare's place, which needs no shortening.
int OpenToWrite(path& through, const path& file, off_t size, bool isFresh) {
    const int number =
        Checked(Step::Create, file, [&] { return isFresh ? OpenFresh(through) : OpenSpare(through); });
    struct stat status {};
    if (::fstat(number, &status) == 0 && status.st_size <= size) return number;
    if (Attempted(Step::Truncate, file, [&] { return ::ftruncate(number, size); }) == 0) return number;
    ::close(number);
    return Checked(Step::Create, file, [&] { return OpenNew(through); });
}

/// Writes the bytes durably into the file that `through` names, or into a fresh one that it is set to, as it
/// is from the start where `isFresh`.
void WriteDurably(path& through, const path& file, std::string_view bytes, bool isFresh) {
    Descriptor out(OpenToWrite(through, file, static_cast<off_t>(bytes.size()), isFresh));
    while (!bytes.empty()) {
        const auto written =
            Checked(Step::Write, file, [&] { return ::write(out.Number(), bytes.data(), bytes.size()); });
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    Checked(Step::Flush, file, [&] { return ::fsync(out.Number()); });
    Checked(Step::Close, file, [&] { return out.Close(); });
}

/// Swaps the spare's name with the file's in one step, or renames where that cannot be done: there is no
/// file yet, or the file system cannot swap. A fresh name is renamed over the file, so that it keeps nothing.
int TakePlace(const path& through, const path& spare, const path& file) {
    if (through == spare) {
        const int swapped = ::renameat2(AT_FDCWD, spare.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE);
        if (swapped == 0 || (errno != ENOENT && errno != EINVAL && errno != ENOSYS)) return swapped;
    }
    return ::rename(through.c_str(), file.c_str());
}

/// Unlinks what `Replace` left beside a file, unless that is a folder, which is not the game's.
void RemoveSpare(const path& spare) {
    if (Attempted(Step::Unlink, spare, [&] { return ::unlink(spare.c_str()); }) < 0 && errno != ENOENT &&
        errno != EISDIR)
        Fail(errno, "remove", spare);
}

/// Opens a file for reading with `flags` besides. A named pipe would wait at its opening for a writer, and a
/// terminal might become the game's own.
int OpenToRead(const path& file, int flags) {
    return Attempted(Step::Open, file, [&] {
        return ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags);
    });
}

/// The kind and size of the file open in `in`, asked of the open file: its name may have been given to
/// something else meanwhile.
struct stat StatusOf(const Descriptor& in, const path& file) {
    struct stat status {};
    if (::fstat(in.Number(), &status) < 0) throw Unreadable(errno, file);
    return status;
}

/// What stands at a name that is no regular file, by its mode.
Unfit::Kind KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return Unfit::Kind::Folder;
    if (S_ISFIFO(mode)) return Unfit::Kind::Pipe;
    if (S_ISSOCK(mode)) return Unfit::Kind::Socket;
    return Unfit::Kind::Device;
}

/// The bytes of the regular file open in `in`, whose status is `status`, up to `ReadBound`.
std::string ReadWhole(const Descriptor& in, const struct stat& status, const path& file) {
    if (static_cast<std::uintmax_t>(status.st_size) > ReadBound) throw Unfit(Unfit::Kind::TooLarge, file);

    std::string bytes;
    std::array<char, 65536> buffer;
    while (const auto count = ::read(in.Number(), buffer.data(), buffer.size())) {
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
            // The file may grow while it is read.
            if (bytes.size() > ReadBound) throw Unfit(Unfit::Kind::TooLarge, file);
        } else if (errno != EINTR) {
            throw Unreadable(errno, file);
        }
    }
    return bytes;
}

/// The error number of an unfit file, whose own text `Unfit` leaves out.
int ErrorOf(Unfit::Kind kind) {
    switch (kind) {
        case Unfit::Kind::Folder: return EISDIR;
        case Unfit::Kind::Socket: return ENXIO;
        case Unfit::Kind::TooLarge: return EFBIG;
        default: return EINVAL;
    }
}

/// How `Unfit` names what stands at the name.
std::string Described(Unfit::Kind kind) {
    switch (kind) {
        case Unfit::Kind::Folder: return "it is a folder";
        case Unfit::Kind::Pipe: return "it is a named pipe";
        case Unfit::Kind::Socket: return "it is a socket";
        case Unfit::Kind::Device: return "it is a device";
        case Unfit::Kind::TooLarge: return fmt::format("it is larger than {} MiB", ReadBound >> 20);
    }
    return "it is not a regular file";
}

}  // namespace

Unreadable::Unreadable(int error, path file)
    : std::system_error(error, std::generic_category(), "cannot read " + file.string()),
      file_(std::move(file)) {}

Unfit::Unfit(Kind kind, path file)
    : Unreadable(ErrorOf(kind), std::move(file)),
      kind_(kind),
      text_(fmt::format("cannot read {}: {}", this->file().string(), Described(kind))) {}

std::optional<std::string> Read(const path& file) {
    const Descriptor in(OpenToRead(file, 0));
    if (in.Number() < 0) {
        if (errno == ENOENT) return std::nullopt;
        // A socket cannot be opened at all, and nor can a device with nothing behind it.
        if (errno == ENXIO) {
            struct stat status {};
            throw Unfit(::stat(file.c_str(), &status) == 0 ? KindOf(status.st_mode) : Unfit::Kind::Device,
                        file);
        }
        throw Unreadable(errno, file);
    }
    const auto status = StatusOf(in, file);
    if (!S_ISREG(status.st_mode)) throw Unfit(KindOf(status.st_mode), file);
    return ReadWhole(in, status, file);
}

namespace {

/// Whether nothing stands at `file`, not even a link that leads nowhere.
bool IsFree(const path& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) < 0 && errno == ENOENT;
}

/// How far a rename that refuses a taken name came.
enum class Renamed {
    /// Not at all: the error is in errno.
    No,
    Yes,
    /// The file took its new name by a link, and its old name could not be taken away.
    LinkedOnly,
};

/// Gives `file` the name `to`, unless something stands there already: then it fails with EEXIST and both stay
/// as they were. Where the file system cannot refuse a taken name within the rename, the file takes its new
/// name by a link and then loses its old one; where it can do neither, the name is looked at first and then
/// renamed to, so that a file arriving between the two is replaced. The steps are asked about as steps
/// towards `named`.
Renamed RenameNoReplace(const path& file, const path& to, const path& named) {
    const int renamed = Attempted(Step::Rename, named, [&] {
        return ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    });
    if (renamed == 0) return Renamed::Yes;
    if (errno != EINVAL && errno != ENOSYS) return Renamed::No;
    // A link is refused where its name is taken, as the rename above would have been.
    if (Attempted(Step::Link, named, [&] { return ::link(file.c_str(), to.c_str()); }) == 0) {
        const bool isUnlinked = Attempted(Step::Unlink, named, [&] { return ::unlink(file.c_str()); }) == 0;
        return isUnlinked ? Renamed::Yes : Renamed::LinkedOnly;
    }
    if (errno == EEXIST || !IsFree(to)) {
        errno = EEXIST;
        return Renamed::No;
    }
    return Attempted(Step::Rename, named, [&] { return ::rename(file.c_str(), to.c_str()); }) == 0
               ? Renamed::Yes
               : Renamed::No;
}

/// Whether `one` and `other` are two names of one file.
bool IsSameFile(const path& one, const path& other) {
    struct stat first {};
    struct stat second {};
    return ::lstat(one.c_str(), &first) == 0 && ::lstat(other.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

/// Gives `from` the name `to` in one step, over the file that stands there, which has the second name `kept`,
/// and says whether it did. The two names are swapped, so that a file which has taken `to` since `kept` was
/// given, and has no other name, is not lost: it is swapped back to `to`, unread, and `from` keeps its name.
/// Where the file system cannot swap, `from` is renamed over whatever stands at `to`. Once `from` stands at
/// `to`, what its old name leads to is only the kept file, whose second name it is, whatever fails after.
bool TakeOverKept(const path& from, const path& to, const path& kept, const path& named) {
    const int swapped = Attempted(Step::Rename, named, [&] {
        return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE);
    });
    if (swapped < 0) {
        if (errno != EINVAL && errno != ENOSYS) Fail(errno, "write", to);
        Checked(Step::Rename, named, [&] { return ::rename(from.c_str(), to.c_str()); });
        return true;
    }
    if (IsSameFile(from, kept)) {
        Attempted(Step::Unlink, named, [&] { return ::unlink(from.c_str()); });
        return true;
    }
    Checked(Step::Rename, named,
            [&] { return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE); });
    return false;
}

/// Opens the folder that holds `file` and flushes it, so that the names in it outlast a power cut.
void FlushFolderOf(const path& file) {
    const path folderPath = std::filesystem::absolute(file).parent_path();
    const Descriptor folder(Checked(Step::OpenFolder, file, [&] {
        return ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }));
    Checked(Step::FlushFolder, file, [&] { return ::fsync(folder.Number()); });
}

/// Writes the bytes through the spare, or a fresh name where `isFresh`, then gives them `file`'s name over
/// whatever stands there.
void Write(const path& file, std::string_view bytes, bool isFresh) {
    const path spare = SpareOf(file);
    path through = spare;
    bool isPlaced = false;
    try {
        WriteDurably(through, file, bytes, isFresh);
        Checked(Step::Rename, file, [&] { return TakePlace(through, spare, file); });
        isPlaced = true;
        FlushFolderOf(file);
    } catch (const std::system_error&) {
        // Until the folder is flushed, the disk may still name the spare as the file, so it is never written
        // over; and a fresh name is left to nobody. A fresh name that has become the file's is gone already,
        // and one that was never made leaves nothing to unlink: the spare is not the write's.
        if (!isFresh || (through != spare && !isPlaced)) ::unlink(through.c_str());
        throw;
    }
}

}  // namespace

void Replace(const path& link, std::string_view bytes, Spare spare) {
    const path file = Resolved(link);
    // Where no save stands, the spare may be the only copy: it is not written over.
    Write(file, bytes, spare == Spare::Keep || IsFree(file));
}

Placing::Placing(const path& link, std::string_view bytes) : file_(Resolved(link)), fresh_(file_) {
    try {
        WriteDurably(fresh_, file_, bytes, true);
    } catch (const std::system_error&) {
        // A fresh file that was made and not written whole is nobody's.
        if (fresh_ != file_) ::unlink(fresh_.c_str());
        throw;
    }
}

Placing::~Placing() {
    // Once the bytes have a name, the fresh one is gone, or only a second name that could not be taken away.
    if (!isNamed_ || isFreshLeft_) ::unlink(fresh_.c_str());
}

bool Placing::TakeUnlessTaken(const path& to) {
    if (isNamed_) throw std::logic_error("The bytes have been given a name already");
    const auto renamed = RenameNoReplace(fresh_, to, file_);
    if (renamed == Renamed::No) {
        if (errno == EEXIST) return false;
        Fail(errno, "write", to);
    }
    isNamed_ = true;
    isFreshLeft_ = renamed == Renamed::LinkedOnly;
    return true;
}

bool Placing::TakeOver(const path& to, const path& kept) {
    if (isNamed_) throw std::logic_error("The bytes have been given a name already");
    // Until the swap is undone, the fresh name may hold what stood at `to`: it is never unlinked then.
    isNamed_ = true;
    isNamed_ = TakeOverKept(fresh_, to, kept, file_);
    return isNamed_;
}

void Placing::Settle() const {
    FlushFolderOf(file_);
}

Kept Keep(const path& file, const path& kept) {
    if (Attempted(Step::Link, file, [&] { return ::link(file.c_str(), kept.c_str()); }) == 0)
        return Kept::ByLink;
    if (errno == EEXIST) Fail(errno, "keep", file);
    // Whatever the reason the file system gives for not linking, the file can still be renamed.
    if (RenameUnlessTaken(file, kept) == OldName::Left) return Kept::ByLink;
    return Kept::ByRename;
}

void Remove(const path& link) {
    const path file = Resolved(link);
    // The spares first: a start that found one alone would offer it back.
    for (const auto& spare : {SpareOf(file), SpareOf(link)}) RemoveSpare(spare);
    if (Attempted(Step::Unlink, file, [&] { return ::unlink(file.c_str()); }) < 0 && errno != ENOENT)
        Fail(errno, "remove", file);
}

path Behind(const path& link) {
    return Resolved(link);
}

path SpareBeside(const path& link) {
    return SpareOf(Resolved(link));
}

bool IsFreshNameOf(const path& name, const path& file) {
    const auto own = file.filename().string();
    const auto given = name.filename().string();
    if (name.parent_path() != file.parent_path() || given.size() != own.size() + FreshEnd.size())
        return false;
    if (!given.starts_with(own + FreshEnd.front())) return false;
    // Letters or digits in the place of each X.
    return std::all_of(given.begin() + static_cast<std::ptrdiff_t>(own.size() + 1), given.end(),
                       [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

OldName RenameUnlessTaken(const path& file, const path& to) {
    const auto renamed = RenameNoReplace(file, to, file);
    if (renamed == Renamed::No) Fail(errno, "rename", file);
    return renamed == Renamed::Yes ? OldName::Gone : OldName::Left;
}

Replacement SetAside(const path& file, const path& aside, const std::optional<path>& replacement) {
    if (!replacement) {
        // The file is to be gone from its name, which a second name does not do.
        if (RenameUnlessTaken(file, aside) == OldName::Left) Fail(EBUSY, "rename", file);
        return Replacement::InPlace;
    }
    // The old bytes take their second name before the first is given away, so that the file's name never
    // stands empty between the two steps: a start that finds no file there would begin afresh and write its
    // first save over the replacement. Where the file system cannot link, for whatever reason it gives, they
    // are renamed; but a name that is taken is not renamed over, and nor is the file's name once it stands
    // empty: what appears there then is a file that nobody has read.
    if (Keep(file, aside) == Kept::ByLink)
        return TakeOverKept(*replacement, file, aside, file) ? Replacement::InPlace : Replacement::NameTaken;
    if (RenameNoReplace(*replacement, file, file) != Renamed::No) return Replacement::InPlace;
    if (errno == EEXIST) return Replacement::NameTaken;
    Fail(errno, "write", file);
}

std::optional<std::string> ReadPlain(const path& file) {
    const Descriptor in(OpenToRead(file, O_NOFOLLOW));
    if (in.Number() < 0) {
        // A symbolic link, and a socket, which cannot be opened at all.
        if (errno == ENOENT || errno == ELOOP || errno == ENXIO) return std::nullopt;
        throw Unreadable(errno, file);
    }
    const auto status = StatusOf(in, file);
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    return ReadWhole(in, status, file);
}

}  // namespace Engine::Files
