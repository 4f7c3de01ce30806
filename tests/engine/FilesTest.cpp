/*
 * Checks how files are read, replaced, set aside and removed, and the preferences, settings and
 * assets built on top. A replacement is written to a spare beside the file, "save.tmp", and the
 * two names then trade places, so a failure leaves either the old bytes or the new. Interceptors
 * stand in for a failing disk: while one is in scope it is asked before each step and can answer
 * with an error number. The tests then look at the contents, the names in the folder and sometimes
 * the inode numbers, to tell a reused file from a new one.
 */
#include "engine/files/Files.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "engine/files/Settings.h"
#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::ThrowsMessage;

/// Fails one step of every write.
struct FullDisk : Files::Interceptor {
    explicit FullDisk(Files::Step step = Files::Step::Write) : failing(step) {}

    int Before(Files::Step step, const std::filesystem::path&) override {
        // An answer of 0 lets the step run; anything else is the error number that the step fails
        // with.
        return step == failing ? ENOSPC : 0;
    }

    Files::Step failing;
};

/// Answers each step that it is given with its error number, and lets the others run.
struct FailingCalls : Files::Interceptor {
    explicit FailingCalls(std::map<Files::Step, int> answers) : errors(std::move(answers)) {}

    int Before(Files::Step step, const std::filesystem::path&) override {
        const auto found = errors.find(step);
        // An entry of 0 acts like no entry, so a test can loop over errors and include the case
        // where nothing fails.
        return found == errors.end() ? 0 : found->second;
    }

    std::map<Files::Step, int> errors;
};

/// Leaves a socket at `path`, bound by nobody once this returns.
void MakeSocket(const std::filesystem::path& path) {
    // The path starts out as zeros and at most its size less one is copied, so it stays
    // terminated. The length is checked first because a cut path would bind a socket at another
    // name.
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding is what creates the entry in the folder, and closing the socket does not remove it.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(listener);
}

class FilesTest : public EngineFixture {
protected:
    // Relative to the test's folder.
    const std::filesystem::path preferences = "data/Preferences.json";
};

TEST_F(FilesTest, AMissingFileIsNotAnUnreadableOne) {
    EXPECT_EQ(Files::Read(folder.Path() / "none"), std::nullopt);
    // A folder exists but cannot be read as a file, so this is an error and not an absence. Taking
    // it for a missing file would let a caller start afresh over something that is there.
    EXPECT_THROW(Files::Read(folder.Path()), std::system_error);
}

TEST_F(FilesTest, AReplacedFileKeepsItsOldBytesBesideItForTheNextWriteToGoOver) {
    const auto file = folder.Path() / "save";
    const auto spare = folder.Path() / "save.tmp";
    // The inode number identifies the file itself, whatever name it has. It shows whether a write
    // went over an existing file or made a new one.
    const auto fileNumber = [](const std::filesystem::path& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        return status.st_ino;
    };
    Files::Replace(file, "first");
    Files::Replace(file, "second");
    EXPECT_EQ(Files::Read(spare), "first");
    const auto reused = fileNumber(spare);
    // The spare that held "first" is written over with "3rd" and takes the save's name, and the
    // file with "second" becomes the spare. The two files keep trading places in this way, so the
    // inode seen at the spare's name before the write is at the save's name after it.
    Files::Replace(file, "3rd");
    EXPECT_EQ(Files::Read(file), "3rd");
    EXPECT_EQ(fileNumber(file), reused);
    EXPECT_EQ(Files::Read(spare), "second");

    // Until the folder is flushed, the spare may still be the file on the disk, so it goes.
    {
        const FullDisk disk(Files::Step::FlushFolder);
        // The flush of the folder comes after the names have changed, so the write reports a
        // failure although the new bytes can already be read.
        EXPECT_THROW(Files::Replace(file, "4th"), std::system_error);
    }
    EXPECT_EQ(Files::Read(file), "4th");
    EXPECT_FALSE(std::filesystem::exists(spare));

    Files::Replace(file, "5th");
    Files::Remove(file);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(spare));
}

TEST_F(FilesTest, AWriteGoesThroughNoLinkIntoAFileThatIsNotTheGamesOwn) {
    namespace fs = std::filesystem;
    const auto data = folder.Path() / "saves";
    const auto file = data / "save";
    const auto spare = data / "save.tmp";
    const auto elsewhere = folder.Path() / "synced" / "save";
    struct Case {
        const char* what;
        /// Lays the files out and returns the one that is not the game's.
        std::function<fs::path()> layOut;
        /// Whether that file follows every save, rather than keeping its bytes.
        bool follows = false;
    };
    // Each starts from the save and its spare as two writes leave them.
    const Case cases[] = {
        {"a backup that is a hard link of the save",
         [&] {
             // The save becomes the spare at the first write and would be written over at the
             // second, so the link is harmed one write later than in the next case.
             fs::create_hard_link(file, folder.Path() / "backup");
             return folder.Path() / "backup";
         }},
        {"a backup that is a hard link of the spare",
         [&] {
             fs::create_hard_link(spare, folder.Path() / "backup");
             return folder.Path() / "backup";
         }},
        {"a spare that is a symbolic link",
         [&] {
             fs::remove(spare);
             // Writing through this link would destroy a file that belongs to the player, so the
             // spare has to be replaced and not followed.
             fs::create_symlink(folder.Write("synced/save", "the player's"), spare);
             return elsewhere;
         }},
        {"a save that is a symbolic link",
         [&] {
             // The player moved the save elsewhere and left a link in its place. Here the target
             // is the save, so writes must reach it and the link must remain.
             fs::rename(file, elsewhere);
             fs::create_symlink(elsewhere, file);
             return elsewhere;
         },
         true},
    };
    for (const auto& [what, layOut, follows] : cases) {
        SCOPED_TRACE(what);
        // Each case starts from nothing, as the links and backups of the one before would change
        // what it tests.
        for (const auto& made : {data, elsewhere.parent_path(), folder.Path() / "backup"})
            fs::remove_all(made);
        fs::create_directories(data);
        fs::create_directories(elsewhere.parent_path());
        // Two writes are needed: the first creates the save, and the second leaves "older" in the
        // spare and "kept" in the save.
        Files::Replace(file, "older");
        Files::Replace(file, "kept");
        const auto other = layOut();
        const auto before = Files::Read(other);

        // The save and the spare trade places with each write, so one write would not bring both
        // files up for reuse. Three do, and show that the result is stable.
        for (const std::string save : {"first", "second", "third"}) {
            Files::Replace(file, save);
            EXPECT_EQ(Files::Read(file), save);
            EXPECT_EQ(Files::Read(other), follows ? save : before) << "after the " << save << " save";
        }
        EXPECT_EQ(fs::is_symlink(file), follows);

        Files::Remove(file);
        EXPECT_EQ(Files::Read(file), std::nullopt);
        // Removing a linked save removes the file it points to as well. A file that is merely
        // linked to the save or the spare keeps its bytes.
        EXPECT_EQ(Files::Read(other), follows ? std::nullopt : before);
    }
}

TEST_F(FilesTest, NothingThatStandsAtTheSparesNameStopsAWriteOrLeavesLitter) {
    namespace fs = std::filesystem;
    const auto data = folder.Path() / "saves";
    const auto file = data / "save";
    const auto spare = data / "save.tmp";
    // Lists every name in the folder, so that a temporary file left behind under some other name
    // is noticed.
    const auto names = [&] {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(data)) found.insert(entry.path().filename());
        return found;
    };
    struct Case {
        const char* what;
        std::function<void()> layOut;
        /// Whether it is the player's, to be left where it is.
        bool isFolder = false;
    };
    const Case cases[] = {
        {"a folder", [&] { fs::create_directory(spare); }, true},
        {"a folder with a file in it",
         [&] {
             fs::create_directory(spare);
             folder.Write("saves/save.tmp/kept", "the player's");
         },
         true},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(spare.c_str(), 0600), 0); }},
        {"a socket", [&] { MakeSocket(spare); }},
    };
    for (const auto& [what, layOut, isFolder] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(data);
        fs::create_directories(data);
        Files::Replace(file, "older");
        // Frees the spare's name for the thing that the case puts there.
        fs::remove(spare);
        layOut();
        for (const std::string save : {"first", "second", "third"}) {
            Files::Replace(file, save);
            EXPECT_EQ(Files::Read(file), save);
            // A folder stays at the name and the write has to go around it, whereas a pipe or
            // socket may be replaced. The names are the same either way, and a second temporary
            // name would fail here.
            EXPECT_EQ(names(), (std::set<std::string>{"save", "save.tmp"}))
                << "after the " << save << " save";
        }
        {
            // The flush of the new bytes comes before the names change, so a failure here must
            // leave "third" in the save and take the unfinished file away.
            const FullDisk disk(Files::Step::Flush);
            EXPECT_THROW(Files::Replace(file, "fourth"), std::system_error);
        }
        EXPECT_EQ(Files::Read(file), "third");
        // A subset is enough, because the spare itself may have been given up after the failure.
        EXPECT_THAT(names(), testing::IsSubsetOf(std::set<std::string>{"save", "save.tmp"}));

        Files::Remove(file);
        EXPECT_EQ(Files::Read(file), std::nullopt);
        // Removing the save also removes a spare that is a pipe or a socket, but leaves a folder
        // and what is in it.
        EXPECT_EQ(fs::is_directory(spare), isFolder);
    }
}

TEST_F(FilesTest, AFileSystemThatRefusesToShortenAFileStillTakesEverySave) {
    namespace fs = std::filesystem;
    const auto data = folder.Path() / "saves";
    const auto file = data / "save";
    const auto spare = data / "save.tmp";
    fs::create_directories(data);
    const auto fileNumber = [](const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        return status.st_ino;
    };
    // Some file systems refuse to shorten a file, although writing to it and renaming it work.
    const FailingCalls refused({{Files::Step::Truncate, EPERM}});
    std::string before;
    // The lengths go up, down, to zero and up again, to meet both outcomes. For "shorter" the
    // spare holds the 12 bytes of "a first save" and must give way; for the last save it holds the
    // 7 bytes of "shorter", which 11 new bytes cover.
    for (const std::string save : {"a first save", "a second, longer save", "shorter", "", "a last save"}) {
        SCOPED_TRACE(save);
        // A spare that is no longer than the new bytes needs no shortening, and is written over; a longer one
        // gives way to a new file. The old one is held open, so that its number is not handed out again.
        const bool isReused = fs::exists(spare) && fs::file_size(spare) <= save.size();
        const int held = fs::exists(spare) ? ::open(spare.c_str(), O_RDONLY | O_CLOEXEC) : -1;
        const auto old = held >= 0 ? fileNumber(spare) : 0;
        Files::Replace(file, save);
        EXPECT_EQ(Files::Read(file), save);
        if (held >= 0) {
            // The inode now at the save's name is the old spare's exactly when the spare was short
            // enough to be written over.
            EXPECT_EQ(fileNumber(file) == old, isReused);
            ::close(held);
        }
        if (fs::exists(spare)) {
            // A spare that exists holds the complete save before this one, without a tail of
            // older, longer bytes.
            EXPECT_EQ(Files::Read(spare), before);
        }
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(data)) names.insert(entry.path().filename());
        EXPECT_THAT(names, testing::IsSubsetOf(std::set<std::string>{"save", "save.tmp"}));
        before = save;
    }
}

TEST_F(FilesTest, WhateverMakesALinkFailTheFileIsSetAsideByARename) {
    namespace fs = std::filesystem;
    const auto file = folder.Path() / "save";
    const auto aside = folder.Path() / "save.damaged";
    const auto replacement = folder.Path() / "save.tmp";
    // 0 is the file system that can link; the others fail the link in different ways, and all must
    // end in the same result.
    for (const int error : {0, ENOSYS, EPERM, EOPNOTSUPP, EMLINK, EIO, EACCES}) {
        SCOPED_TRACE(std::strerror(error));
        // A name left from the round before would count as taken and make the call throw.
        fs::remove(aside);
        folder.Write("save", "damaged");
        folder.Write("save.tmp", "the save before");
        const FailingCalls refused({{Files::Step::Link, error}});
        // The damaged file gets the aside name and the replacement moves to the file's own name,
        // so the replacement's old name is free afterwards.
        EXPECT_EQ(Files::SetAside(file, aside, replacement), Files::Replacement::InPlace);
        EXPECT_EQ(Files::Read(aside), "damaged");
        EXPECT_EQ(Files::Read(file), "the save before");
        EXPECT_FALSE(fs::exists(replacement));
    }
    // Nor is a name that is taken renamed over where there is no replacement, whether the file system can
    // refuse it in the rename itself or only by a link.
    for (const int error : {0, EINVAL}) {
        SCOPED_TRACE(std::strerror(error));
        folder.Write("save.damaged-2", "arrived");
        folder.Write("lone", "the save before");
        // EINVAL is how a file system answers rename flags that it does not know, which forces the
        // way that goes through a link.
        const FailingCalls refused({{Files::Step::Rename, error}});
        EXPECT_THAT([&] { (void)Files::SetAside(folder.Path() / "lone", folder.Path() / "save.damaged-2"); },
                    ThrowsMessage<std::system_error>(HasSubstr("File exists")));
        EXPECT_EQ(Files::Read(folder.Path() / "save.damaged-2"), "arrived");
        fs::remove(folder.Path() / "save.damaged-2");
        // Now that the name is free, the same rename succeeds, and the old name is gone
        // afterwards.
        EXPECT_EQ(Files::RenameUnlessTaken(folder.Path() / "lone", folder.Path() / "save.damaged-2"),
                  Files::OldName::Gone);
        EXPECT_EQ(Files::Read(folder.Path() / "save.damaged-2"), "the save before");
        EXPECT_FALSE(fs::exists(folder.Path() / "lone"));
    }
    // A name that is taken is no missing link, and is not renamed over.
    folder.Write("save.tmp", "a newer spare");
    // The aside name is still there from the last round of the first loop. The call must fail
    // before it moves anything, so all three files keep their bytes.
    EXPECT_THROW((void)Files::SetAside(file, aside, replacement), std::system_error);
    EXPECT_EQ(Files::Read(aside), "damaged");
    EXPECT_EQ(Files::Read(file), "the save before");
    EXPECT_EQ(Files::Read(replacement), "a newer spare");
}

TEST_F(FilesTest, AFileSystemThatCannotLinkStillRenamesOverNoTakenName) {
    const auto file = folder.Path() / "save";
    const auto aside = folder.Path() / "save.damaged";
    const auto replacement = folder.Path() / "save.tmp";
    // Links refused for another reason than the taken name, with the rename that refuses a taken name itself
    // and without it.
    for (const int renameError : {0, EINVAL}) {
        for (const int linkError : {EPERM, ENOSYS, EIO}) {
            SCOPED_TRACE(fmt::format("{} / {}", std::strerror(renameError), std::strerror(linkError)));
            folder.Write("save", "damaged");
            folder.Write("save.damaged", "arrived");
            folder.Write("save.tmp", "the save before");
            // With both steps refused, neither the link nor the rename can report the taken name,
            // so it has to be noticed in another way.
            const FailingCalls refused({{Files::Step::Link, linkError}, {Files::Step::Rename, renameError}});
            EXPECT_THAT([&] { (void)Files::SetAside(file, aside, replacement); },
                        ThrowsMessage<std::system_error>(HasSubstr("File exists")));
            EXPECT_EQ(Files::Read(aside), "arrived");
            // A refusal leaves the damaged file and its replacement where they were, so the caller
            // can try again with another name.
            EXPECT_EQ(Files::Read(file), "damaged");
            EXPECT_EQ(Files::Read(replacement), "the save before");
        }
    }
    // Nor is the file's own name, once the old bytes have left it by a rename and a file has arrived there,
    // as where the file system refuses a taken name in the rename but cannot link.
    /// Refuses every link, and puts a file at the file's name just before the rename of the replacement.
    struct ArrivalBetweenTheRenames : Files::Interceptor {
        explicit ArrivalBetweenTheRenames(std::filesystem::path name) : file(std::move(name)) {}
        int Before(Files::Step step, const std::filesystem::path&) override {
            // The first rename moves the damaged file aside and the second brings the replacement
            // in. Creating the file just before the second imitates another program that writes in
            // the gap between them.
            if (step == Files::Step::Rename && ++renames == 2) std::ofstream(file) << "arrived";
            return step == Files::Step::Link ? EPERM : 0;
        }
        std::filesystem::path file;
        int renames = 0;
    };
    std::filesystem::remove(aside);
    folder.Write("save", "damaged");
    folder.Write("save.tmp", "the save before");
    {
        const ArrivalBetweenTheRenames arrival(file);
        // By now the damaged bytes are already aside, so the call reports how far it got and does
        // not throw. The arrived file keeps the name, and the replacement waits under its own.
        EXPECT_EQ(Files::SetAside(file, aside, replacement), Files::Replacement::NameTaken);
    }
    EXPECT_EQ(Files::Read(aside), "damaged");
    EXPECT_EQ(Files::Read(file), "arrived");
    EXPECT_EQ(Files::Read(replacement), "the save before");
}

TEST_F(FilesTest, ARemovalThatCannotUnlinkTheFileSaysSoAndKeepsIt) {
    const auto file = folder.Path() / "save";
    Files::Replace(file, "first");
    Files::Replace(file, "second");
    /// Refuses to unlink the file itself, and lets its spare go.
    struct Refused : Files::Interceptor {
        explicit Refused(std::filesystem::path kept) : file(std::move(kept)) {}
        int Before(Files::Step step, const std::filesystem::path& path) override {
            // The path is compared because a removal unlinks the spare as well, and that step has
            // to succeed for this test.
            return step == Files::Step::Unlink && path == file ? EACCES : 0;
        }
        std::filesystem::path file;
    } const refused(file);
    EXPECT_THAT(
        [&] { Files::Remove(file); },
        ThrowsMessage<std::system_error>(AllOf(HasSubstr("cannot remove"), HasSubstr("Permission denied"))));
    EXPECT_EQ(Files::Read(file), "second");
}

/// Where no file stands at the name, its spare may be the only copy of it: a write goes through a fresh name
/// and leaves the spare whole, and a placed file replaces nothing that has appeared at the name, whether the
/// file system refuses a taken name in the rename, by a link, or only after a look.
TEST_F(FilesTest, AWriteWhereNoFileStandsLeavesTheSpareWholeAndAPlacedOneReplacesNothing) {
    namespace fs = std::filesystem;
    const auto file = folder.Path() / "save";
    const auto spare = folder.Path() / "save.tmp";
    const auto names = [&] {
        std::set<std::string> found;
        // The fixture keeps other things in this folder, so just the names that belong to the save
        // are compared.
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with("save")) found.insert(entry.path().filename());
        return found;
    };
    folder.Write("save.tmp", "the only copy");
    // No save stands at the name, so the spare is not reused: the bytes go through a fresh name
    // instead.
    Files::Replace(file, "first");
    EXPECT_EQ(Files::Read(file), "first");
    EXPECT_EQ(Files::Read(spare), "the only copy");
    // A save stands there now, so the usual exchange applies and the old save takes the spare's
    // place.
    Files::Replace(file, "second");
    EXPECT_EQ(Files::Read(spare), "first");

    /// Refuses the first rename's flags, as a file system without them does, and every link with `linkError`.
    struct OlderFileSystem : Files::Interceptor {
        OlderFileSystem(int flags, int link) : flagsError(flags), linkError(link) {}
        int Before(Files::Step step, const fs::path&) override {
            // Just the first rename is refused, which is the one with flags; a plain rename that
            // follows as a fallback goes through.
            if (step == Files::Step::Rename && renames++ == 0) return flagsError;
            return step == Files::Step::Link ? linkError : 0;
        }
        int flagsError;
        int linkError;
        int renames = 0;
    };
    // The pairs lead through each way of placing a file: a rename that refuses a taken name, a
    // link when the flags are unknown, and a look at the name followed by a plain rename when
    // links fail too.
    for (const auto& [flags, link] : {std::pair{0, 0}, {EINVAL, 0}, {EINVAL, EPERM}, {ENOSYS, ENOSYS}}) {
        SCOPED_TRACE(fmt::format("{}, {}", std::strerror(flags), std::strerror(link)));
        folder.Write("save", "arrived");
        {
            // Declared before the placing, so that it is destroyed after it and covers the whole
            // of its life.
            OlderFileSystem disk(flags, link);
            Files::Placing placing(file, "mine");
            // The placing goes out of scope without having taken the name, and must remove its
            // fresh file. The comparison of names below would show it otherwise.
            EXPECT_FALSE(placing.TakeUnlessTaken(file));
        }
        EXPECT_EQ(Files::Read(file), "arrived");
        EXPECT_EQ(Files::Read(spare), "first");
        EXPECT_EQ(names(), (std::set<std::string>{"save", "save.tmp"}));

        fs::remove(file);
        {
            OlderFileSystem disk(flags, link);
            Files::Placing placing(file, "mine");
            EXPECT_TRUE(placing.TakeUnlessTaken(file));
            // Flushes the folder once the name is taken; the late failures below show that this is
            // where a failed flush is reported.
            placing.Settle();
        }
        EXPECT_EQ(Files::Read(file), "mine");
        EXPECT_EQ(Files::Read(spare), "first");
        EXPECT_EQ(names(), (std::set<std::string>{"save", "save.tmp"}));
    }

    // Once the bytes stand at the name they have it, whatever fails after: the fresh name that cannot be
    // taken away after a link, and the folder's flush. A file kept by a link keeps the name too, and the
    // bytes then take it over in one step.
    const std::pair<const char*, std::map<Files::Step, int>> lateFailures[] = {
        {"the fresh name stays", {{Files::Step::Rename, EINVAL}, {Files::Step::Unlink, EPERM}}},
        {"the folder is not flushed", {{Files::Step::FlushFolder, EIO}}},
    };
    for (const auto& [what, errors] : lateFailures) {
        SCOPED_TRACE(what);
        fs::remove(file);
        {
            // Here the placing comes first, so its bytes are written before the refusals begin.
            // The refusals also end before it is destroyed, which gives it a last chance to remove
            // the fresh name that could not be unlinked earlier.
            Files::Placing placing(file, "mine");
            const FailingCalls refused(errors);
            EXPECT_TRUE(placing.TakeUnlessTaken(file));
            if (errors.contains(Files::Step::FlushFolder)) {
                EXPECT_THROW(placing.Settle(), std::system_error);
            }
        }
        EXPECT_EQ(Files::Read(file), "mine");
        EXPECT_EQ(names(), (std::set<std::string>{"save", "save.tmp"}));
    }
    folder.Write("save", "arrived");
    // Kept by a link, the file has both names, so there is no moment at which the save's own name
    // is empty.
    EXPECT_EQ(Files::Keep(file, folder.Path() / "save.kept"), Files::Kept::ByLink);
    EXPECT_THAT([&] { Files::Keep(file, folder.Path() / "save.kept"); },
                ThrowsMessage<std::system_error>(HasSubstr("File exists")));
    {
        Files::Placing placing(file, "mine");
        // A file that takes the name after the keep, by a move, is not taken over.
        folder.Write("incoming", "moved in");
        fs::rename(folder.Path() / "incoming", file);
        // The file at the name is no longer the one that was kept, and taking it over would
        // destroy the sole copy of "moved in". Once that one has been kept as well, the take-over
        // succeeds.
        EXPECT_FALSE(placing.TakeOver(file, folder.Path() / "save.kept"));
        EXPECT_EQ(Files::Read(file), "moved in");
        EXPECT_TRUE(Files::Keep(file, folder.Path() / "save.kept2") == Files::Kept::ByLink);
        EXPECT_TRUE(placing.TakeOver(file, folder.Path() / "save.kept2"));
    }
    EXPECT_EQ(Files::Read(file), "mine");
    EXPECT_EQ(Files::Read(folder.Path() / "save.kept"), "arrived");
    EXPECT_EQ(Files::Read(folder.Path() / "save.kept2"), "moved in");
    EXPECT_EQ(names(), (std::set<std::string>{"save", "save.kept", "save.kept2", "save.tmp"}));
    fs::remove(folder.Path() / "save.kept2");
    fs::remove(folder.Path() / "save.kept");
    {
        const FailingCalls refused({{Files::Step::Link, EPERM}});
        // Without links the file can be kept only by moving it, so its own name is empty
        // afterwards and the caller has to fill it.
        EXPECT_EQ(Files::Keep(file, folder.Path() / "save.kept"), Files::Kept::ByRename);
    }
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Files::Read(folder.Path() / "save.kept"), "mine");
}

TEST_F(FilesTest, OnlyARegularFileWithinTheBoundIsRead) {
    namespace fs = std::filesystem;
    using Kind = Files::Unfit::Kind;
    const auto odd = folder.Path() / "odd";
    struct Case {
        const char* what;
        std::function<void()> layOut;
        Kind kind;
        const char* said;
    };
    const Case cases[] = {
        {"a folder", [&] { fs::create_directory(odd); }, Kind::Folder, "a folder"},
        {"a file larger than any save",
         [&] {
             folder.Write("odd", "");
             // The shift binds before the or, so this is 64 × 1,048,576 + 1 = 67,108,865 bytes,
             // one over the bound. Resizing sets the length without writing the bytes.
             fs::resize_file(odd, 64 << 20 | 1);
         },
         Kind::TooLarge, "larger than 64 MiB"},
        {"a link to a device that never ends", [&] { fs::create_symlink("/dev/zero", odd); }, Kind::Device,
         "a device"},
        {"a named pipe that nobody writes to", [&] { ASSERT_EQ(::mkfifo(odd.c_str(), 0600), 0); }, Kind::Pipe,
         "a named pipe"},
        {"a socket", [&] { MakeSocket(odd); }, Kind::Socket, "a socket"},
    };
    for (const auto& [what, layOut, kind, said] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(odd);
        layOut();
        try {
            // Each case has to be refused by its kind before any bytes are taken: opening a pipe
            // without a writer can block, and reading /dev/zero has no end.
            Files::Read(odd);
            ADD_FAILURE() << "read";
        } catch (const Files::Unfit& unfit) {
            EXPECT_EQ(unfit.kind(), kind);
            EXPECT_EQ(unfit.file(), odd);
            // The message names the path that was asked for, also where that is a link to
            // something else.
            EXPECT_EQ(std::string(unfit.what()), fmt::format("cannot read {}: it is {}", odd.string(), said));
        }
    }
    fs::remove_all(odd);
    fs::create_symlink(folder.Write("linked", "bytes"), odd);
    // A link is no obstacle in itself; what counts is the file that it leads to.
    EXPECT_EQ(Files::Read(odd), "bytes");
}

TEST_F(FilesTest, PreferencesThatAreNoFileStopTheStart) {
    const auto file = folder.Path() / preferences;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a socket", [&] { MakeSocket(file); }},
    };
    for (const auto& [what, layOut] : cases) {
        SCOPED_TRACE(what);
        StopServices();
        std::filesystem::remove(file);
        // Preferences are read when the services start, so the odd file is laid out between the
        // stop and the start.
        layOut();
        EXPECT_THAT([this] { StartServices(); }, ThrowsMessage<Files::Unfit>(HasSubstr("Preferences.json")));
    }
}

TEST_F(FilesTest, PreferencesKeepTheirKindsOverARestart) {
    PlayerPrefs::SetInt("count", -3);
    // A whole number stored as a float is the hard case, as it could come back as an integer. The
    // last check shows that it does not: asking for it as an integer gives the fallback.
    PlayerPrefs::SetFloat("light", 1);
    PlayerPrefs::SetString("name", "林远");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("count"), -3);
    EXPECT_EQ(PlayerPrefs::GetFloat("light"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "林远");
    EXPECT_EQ(PlayerPrefs::GetInt("light", 7), 7);

    PlayerPrefs::DeleteAll();
    // The deletion has to reach the disk too, or the old values would return here.
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("count"));
}

TEST_F(FilesTest, DamagedPreferencesReadAsEmpty) {
    // The texts are empty, cut short, not an object, and an object with a value of no known kind.
    // In the last one "count" is sound by itself, but the file is taken whole or not at all.
    for (const char* text : {"", R"({"count": 1)", "[1]", R"({"count": 1, "more": null})"}) {
        StopServices();
        folder.Write(preferences, text);
        StartServices();
        EXPECT_FALSE(PlayerPrefs::HasKey("count")) << text;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Preferences.json")));
    }
}

TEST_F(FilesTest, AFullDiskKeepsTheOldPreferencesUntilThereIsRoom) {
    PlayerPrefs::SetInt("count", 1);
    // The frame writes the first value out, so there are old bytes on the disk to compare with.
    RunFrame();
    const auto before = Files::Read(folder.Path() / preferences);
    {
        const FullDisk fullDisk;
        PlayerPrefs::SetInt("count", 2);
        // A second holds many frames, yet the failure is logged once.
        Wait(1);
    }
    EXPECT_EQ(Files::Read(folder.Path() / preferences), before);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    // The change is still waiting in memory, and the first frame after the disk recovers writes it
    // without another call to set it.
    RunFrame();
    EXPECT_THAT(Files::Read(folder.Path() / preferences).value(), HasSubstr("2"));
}

TEST_F(FilesTest, ABadSettingNamesItsFileAndKeyButNotItsValue) {
    const Settings settings(
        folder.Write("Settings.json", R"({"Good": "00fF", "Bad": "12zz", "Port": 70000})"));
    // The length is given because the first byte is zero, which would otherwise end the literal.
    // Digits may be of either case.
    EXPECT_EQ(settings.Bytes("Good", 2), std::string("\0\xff", 2));

    // Accepts every text, so that the reads of text below fail for a wrong type or a missing key
    // and not for their content.
    const auto isAny = [](const std::string&) { return true; };
    const std::pair<const char*, Action> cases[] = {
        {"Bad", [&] { settings.Bytes("Bad", 2); }},
        {"Good", [&] { settings.Bytes("Good", 3); }},
        {"Port", [&] { settings.Integer("Port", 1, 65535); }},
        {"Port", [&] { settings.Text("Port", "a name", isAny); }},
        {"Absent", [&] { settings.Text("Absent", "a name", isAny); }},
    };
    for (const auto& [key, read] : cases) {
        EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(
                              AllOf(HasSubstr("Settings.json"), HasSubstr(key), Not(HasSubstr("12zz")))));
    }
}

TEST_F(FilesTest, AnAssetIsOneObjectWhileItIsHeld) {
    environment.assetFolder = folder.Path() / "assets";
    folder.Write("assets/Config/Table.json", "old");
    folder.Write("assets/Atlas/Icon/herb.svg", "<svg/>");
    // The new asset folder is in place before the services start again.
    Restart();

    auto table = Resources::Load<TextAsset>("Config/Table");
    folder.Write("assets/Config/Table.json", "new");
    // While a handle is held, loading returns the same object, with its old text although the file
    // has changed. Once the last handle is gone the file is read afresh.
    EXPECT_EQ(Resources::Load<TextAsset>("Config/Table"), table);
    table.reset();
    EXPECT_EQ(Resources::Load<TextAsset>("Config/Table")->text, "new");

    // Asking for a file as the wrong type gives an empty handle, as a missing file does.
    EXPECT_FALSE(Resources::Load<Sprite>("Config/Table"));
    EXPECT_FALSE(Resources::Load<TextAsset>("Config/None"));
    EXPECT_EQ(Resources::Load<SpriteAtlas>("Atlas/Icon")->GetSprite("herb")->Name(), "herb");
    EXPECT_THAT(Resources::LoadAll<Sprite>("Atlas"), SizeIs(1));
}

}  // namespace
}  // namespace Engine
