#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/Service.h"

/// Whole-file reads and writes. Every failure is a std::system_error that names the file.
namespace Engine::Files {

/// The most bytes that `Read` takes: 64 MiB, some fifty times a late-game save.
inline constexpr std::uintmax_t ReadBound = std::uintmax_t{64} << 20;

/// A file that `Read` or `ReadPlain` could not read, such as one that the game may not open, with the file
/// that it is about.
class Unreadable : public std::system_error {
public:
    Unreadable(int error, std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

/// What `Read` finds at a name that is not a file it can take whole: a folder, a pipe, a device or a socket,
/// or a file larger than `ReadBound`. Reading one could wait for a writer for ever, or never end.
class Unfit : public Unreadable {
public:
    enum class Kind { Folder, Pipe, Socket, Device, TooLarge };

    Unfit(Kind kind, std::filesystem::path file);

    Kind kind() const { return kind_; }
    /// Says what stands at the name, and no more: the error number's own text would name no cause.
    const char* what() const noexcept override { return text_.what(); }

private:
    Kind kind_;
    /// Copied without allocating, as an exception's text should be.
    std::runtime_error text_;
};

/// The bytes of a regular file, or nothing if there is no such file. What else stands at the name throws
/// `Unfit` unread: it is opened without waiting, if it can be opened at all, as a socket cannot.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Whether `Replace` may write over the spare that its last write kept.
enum class Spare {
    /// Where a file stands at the name, the write goes over its spare.
    Reuse,
    /// The spare is the only copy of something else, and stays whole: every write goes through a fresh name.
    Keep,
};

/// Replaces a file so that a crash, a power cut or a full disk leaves either the old bytes or the new. The
/// old bytes stay beside it, under the name of the next write, until that write goes over them, which it does
/// only where a file stands at `path` and `spare` allows it: otherwise the spare may be the only copy, and
/// the write goes through a fresh name, as below, which leaves the spare whole. A spare that is a link, or
/// has a second name, is never written through but replaced by a new one. Whatever stands at the spare's name
/// and cannot be replaced, such as a folder, stays: the write then goes through a fresh name, which takes the
/// file's place and keeps nothing. Where the file system refuses to shorten a spare that is longer than the
/// new bytes, a new file takes the spare's place. A file that is a symbolic link is written where the link
/// leads.
void Replace(const std::filesystem::path& path, std::string_view bytes, Spare spare = Spare::Reuse);

/// Bytes written durably under a fresh name beside a file, to be given a name where the game found none.
/// Until they have one, that fresh name goes with this object. Once they stand at a name they are placed,
/// whatever fails after.
class Placing {
public:
    /// Writes the bytes beside the file behind `path`, which may be a symbolic link, as `Replace` writes
    /// through a fresh name.
    Placing(const std::filesystem::path& path, std::string_view bytes);
    Placing(const Placing&) = delete;
    Placing& operator=(const Placing&) = delete;
    ~Placing();

    /// The file behind the path that the bytes were written for.
    const std::filesystem::path& File() const { return file_; }
    /// Gives the bytes the name `to`, unless something stands there, and says whether they have it now. On a
    /// file system that can neither refuse a taken name within a rename nor link, the name is looked at
    /// before the rename, and a file that appears between the two is replaced. Once the bytes have `to`, a
    /// fresh name that cannot be taken away is only a second name of theirs, tried again as this object goes.
    [[nodiscard]] bool TakeUnlessTaken(const std::filesystem::path& to);
    /// Gives the bytes the name `to` in one step, over the file that stands there, which has the second name
    /// `kept` already, and says whether they have it now. A file that has taken `to` since, with no other
    /// name, stays there unread, and the bytes keep their fresh name. Where the file system cannot swap two
    /// names in one step, the bytes are renamed over whatever stands at `to`.
    [[nodiscard]] bool TakeOver(const std::filesystem::path& to, const std::filesystem::path& kept);
    /// Flushes the folder, so that the name that the bytes took outlasts a power cut.
    void Settle() const;

private:
    std::filesystem::path file_;
    std::filesystem::path fresh_;
    bool isNamed_ = false;
    /// Whether the fresh name is a second name of the bytes, which could not be taken away.
    bool isFreshLeft_ = false;
};

/// How `Keep` kept a file under a second name.
enum class Kept {
    /// The file has both names: the one it had still leads to it.
    ByLink,
    /// The file has only its new name: the one it had stands empty.
    ByRename,
};

/// Gives `file` the name `kept` too, unless that is taken: then it throws with EEXIST and both stay as they
/// were. Where the file system cannot link, the file is renamed as `RenameUnlessTaken` renames.
Kept Keep(const std::filesystem::path& file, const std::filesystem::path& kept);

/// Removes a file that `Replace` wrote, with the bytes that it kept beside it, those first: a removal cut
/// short leaves the file rather than a spare alone. A link stays; what it leads to goes. A folder at the
/// spare's name stays too.
void Remove(const std::filesystem::path& path);

/// The file that holds the bytes of `path`: the file itself, or the end of the symbolic links that it is.
std::filesystem::path Behind(const std::filesystem::path& path);

/// Where `Replace` keeps the bytes that its last write of `path` replaced: beside the file behind `path`.
std::filesystem::path SpareBeside(const std::filesystem::path& path);

/// Whether `name` is one that a write of `file` gives its bytes before they take the file's name: the file's
/// own name, a dash and six letters or digits, beside it.
bool IsFreshNameOf(const std::filesystem::path& name, const std::filesystem::path& file);

/// The bytes of a plain file, or nothing if there is none at `path`. A symbolic link is not followed, and a
/// pipe, a device, a socket or a folder is not read, so the call never waits. A file larger than `ReadBound`
/// throws `Unfit`, as for `Read`.
std::optional<std::string> ReadPlain(const std::filesystem::path& path);

/// What stands at the old name of a file that `RenameUnlessTaken` has given a new one.
enum class OldName {
    Gone,
    /// The file took its new name by a link, and the old one could not be taken away: both lead to it.
    Left,
};

/// Gives `file` the name `to` instead, unless something stands there already: then it throws with EEXIST and
/// both stay as they were. Where the file system cannot refuse a taken name within the rename, the file takes
/// its new name by a link and then loses its old one. Where it can do neither, the name is looked at and then
/// renamed to: a file that appears at `to` between the look and the rename is replaced, and that moment is
/// the one window that remains. Once the file stands at `to`, it has been renamed, whatever fails after.
OldName RenameUnlessTaken(const std::filesystem::path& file, const std::filesystem::path& to);

/// What `SetAside` did with the replacement that it was to put in the file's place.
enum class Replacement {
    /// It took the file's name, or there was none.
    InPlace,
    /// A file appeared at the file's name once the old bytes had left it, or was moved there after their
    /// link, and it was not renamed over: the replacement stays where it was.
    NameTaken,
};

/// Gives `file` the name `aside` instead, unless that is taken (then it throws with EEXIST), and puts
/// `replacement`, if there is one, in its place. A crash at any moment leaves the old bytes or the
/// replacement's at `file`'s name, and loses neither. The old bytes take their new name by a link where the
/// file system can link, and the replacement then takes the file's name in one step, which swaps the two
/// names and swaps them back where another file has taken the name since (`NameTaken`); where it cannot, they
/// are renamed, which leaves the name empty until the replacement is renamed to it, never over a file that
/// has appeared there meanwhile, as `RenameUnlessTaken` renames. Of two files to set aside, move first the
/// one that no later start looks for.
[[nodiscard]] Replacement SetAside(const std::filesystem::path& file, const std::filesystem::path& aside,
                                   const std::optional<std::filesystem::path>& replacement = std::nullopt);

/// The system calls of `Replace`, `Placing`, `Keep`, `Remove`, `RenameUnlessTaken` and `SetAside`, and the
/// opening of a file that `Read` or `ReadPlain` reads: `Truncate` shortens a spare that is longer than the
/// new bytes, `Link` gives a file a second name, and `Unlink` takes one away.
enum class Step {
    Create,
    Truncate,
    Write,
    Flush,
    Close,
    Rename,
    OpenFolder,
    FlushFolder,
    Link,
    Unlink,
    Open
};

/// While one of these exists, it is asked before each step of those calls, so that a test can
/// make that system call fail as the file system would. A failed truncate or link has a way round it; any
/// other failed step fails the call.
class Interceptor : public Service<Interceptor> {
public:
    virtual ~Interceptor() = default;

    /// The error number with which the step's system call shall fail, or 0 to let it run.
    virtual int Before(Step step, const std::filesystem::path& path) = 0;
};

}  // namespace Engine::Files
