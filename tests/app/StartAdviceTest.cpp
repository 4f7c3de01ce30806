#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "app/StartAdvice.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"

namespace {

using std::filesystem::path;

/// Leaves a socket bound at `name`, as a program that listens there does.
void BindSocket(const path& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
    const int number = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(number, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(number);
}

/// The advice for what reading `file` throws.
std::optional<std::string> AdviceOnReading(const path& file, const path& dataFolder) {
    try {
        Engine::Files::Read(file);
    } catch (const std::exception& error) {
        const auto told = DataFolderAdvice(error, dataFolder);
        if (!told) return std::nullopt;
        EXPECT_EQ(told->folder,
                  (dataFolder.string().ends_with('/') ? dataFolder.parent_path() : dataFolder).string());
        return told->advice;
    }
    throw std::logic_error(file.string() + " was read");
}

TEST(StartAdviceTest, TheSentenceNamesTheFileWhatStandsThereAndTheLinkThatLeadsToIt) {
    const Engine::TempFolder scratch;
    const auto data = scratch.Path() / "data";
    // Where the data folder is, whatever the spelling it was given in.
    const auto in = "数据文件夹 " + data.string() + " 里的";
    const std::string moveIt = "。请把它移开，再打开游戏。";
    const std::string notReadable = "，不是游戏能读的文件";
    const auto tooLarge = [](const path& at) {
        std::ofstream{at};
        std::filesystem::resize_file(at, Engine::Files::ReadBound + 1);
    };
    struct Layout {
        const char* name;
        const char* file;
        std::function<void(const path&)> layOut;
        std::string advice;
    };
    const Layout layouts[] = {
        {"pipe", "PlayerData.bytes", [](const path& at) { ::mkfifo(at.c_str(), 0600); },
         in + "存档 PlayerData.bytes 是一个管道" + notReadable + moveIt},
        {"folder", "PlayerData.bytes", [](const path& at) { std::filesystem::create_directory(at); },
         in + "存档 PlayerData.bytes 是一个文件夹" + notReadable + moveIt},
        {"socket", "PlayerData.bytes", BindSocket,
         in + "存档 PlayerData.bytes 是一个套接字" + notReadable + moveIt},
        {"too large", "PlayerData.bytes", tooLarge,
         in + "存档 PlayerData.bytes 大于 64\u00a0MiB，不像是游戏写下的" + moveIt},
        {"link to a device", "PlayerData.bytes",
         [](const path& at) { std::filesystem::create_symlink("/dev/zero", at); },
         in + "存档 PlayerData.bytes 是一个链接，它指向的是一个设备文件" + notReadable +
             "。请把这个链接移开，再打开游戏。"},
        {"spare too large", "PlayerData.bytes.tmp", tooLarge,
         in + "上一次的存档 PlayerData.bytes.tmp 大于 64\u00a0MiB，不像是游戏写下的" + moveIt},
        {"preferences", "Preferences.json", BindSocket,
         in + "设置文件 Preferences.json 是一个套接字" + notReadable + moveIt},
    };
    for (const auto& [name, file, layOut, advice] : layouts) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(data);
        std::filesystem::create_directory(data);
        layOut(data / file);
        EXPECT_EQ(AdviceOnReading(data / file, data), advice);
        // The folder is compared as a folder, whatever its spelling.
        EXPECT_EQ(AdviceOnReading(data / file, data.string() + "/"), advice);
    }

    // Elsewhere, and for any other trouble, the general sentence fits better.
    const auto elsewhere = scratch.Path() / "pipe";
    ::mkfifo(elsewhere.c_str(), 0600);
    EXPECT_EQ(AdviceOnReading(elsewhere, data), std::nullopt);
    EXPECT_EQ(DataFolderAdvice(std::runtime_error("anything"), data), std::nullopt);
}

/// Makes the opening of one file fail with an error number, as its permissions or a failing disk would.
struct RefusedOpening : Engine::Files::Interceptor {
    RefusedOpening(path refused, int refusal) : file(std::move(refused)), error(refusal) {}

    int Before(Engine::Files::Step step, const path& at) override {
        return step == Engine::Files::Step::Open && at == file ? error : 0;
    }

    path file;
    int error;
};

/// A file that is there but cannot be read is named as the player knows it, with a step that the player can
/// take, or else the system's own words; the line for standard error names the file and the system's cause.
TEST(StartAdviceTest, AFileThatCannotBeReadIsNamedWithAStepThatThePlayerCanTake) {
    const Engine::TempFolder scratch;
    const auto data = scratch.Path() / "data";
    std::filesystem::create_directory(data);
    struct Refusal {
        const char* file;
        int error;     // or else the file is a link to itself
        bool isPlain;  // read as the spare is, without following a link
        std::string line;
        std::string advice;
    };
    const auto in = "数据文件夹 " + data.string() + " 里的";
    const std::string allowReading = " 不允许游戏读取。请让游戏有读取它的权限，再打开游戏。";
    // Without the spare, the game starts as for a new player.
    const std::string orStartOver = "\n若想重新开始，也可以把上一次的存档移开。";
    const Refusal refusals[] = {
        {"PlayerData.bytes", EACCES, false, "Permission denied", in + "存档 PlayerData.bytes" + allowReading},
        {"PlayerData.bytes.tmp", EACCES, true, "Permission denied",
         in + "上一次的存档 PlayerData.bytes.tmp" + allowReading + orStartOver},
        {"Preferences.json", EPERM, false, "Operation not permitted",
         in + "设置文件 Preferences.json" + allowReading},
        {"PlayerData.bytes.tmp", EIO, true, "Input/output error",
         in + "上一次的存档 PlayerData.bytes.tmp 读不出来，磁盘报告了错误。请检查这块磁盘，再打开游戏。" +
             orStartOver},
        {"PlayerData.bytes", 0, false, "Too many levels of symbolic links",
         in + "存档 PlayerData.bytes "
              "是一个链接，它绕成了一个圈，指不到任何文件。请把这个链接移开，再打开游戏。"},
        {"PlayerData.bytes", EMFILE, false, "Too many open files",
         in + "存档 PlayerData.bytes 无法读取，系统给出的原因是“Too many open files”。"
              "请先解决这个问题，再打开游戏。"},
    };
    for (const auto& [file, error, isPlain, line, advice] : refusals) {
        SCOPED_TRACE(fmt::format("{}, {}", file, line));
        const auto at = data / file;
        std::filesystem::remove(at);
        std::optional<RefusedOpening> refused;
        if (error) {
            std::ofstream{at} << "{}";
            refused.emplace(at, error);
        } else {
            std::filesystem::create_symlink(file, at);
        }
        try {
            isPlain ? Engine::Files::ReadPlain(at) : Engine::Files::Read(at);
            ADD_FAILURE() << "it was read";
        } catch (const std::exception& failure) {
            EXPECT_EQ(failure.what(), fmt::format("cannot read {}: {}", at.string(), line));
            const auto told = DataFolderAdvice(failure, data);
            ASSERT_TRUE(told);
            EXPECT_EQ(told->advice, advice);
            EXPECT_THAT(told->lines, testing::ElementsAre(failure.what()));
        }
    }
}

/// A start stops at the first file that it cannot read, but the advice names every file that would stop it,
/// in the order in which the start reads them, so that the player needs no second start to learn of the next.
/// The spare is looked for beside the file that the save's name leads to, and there is none where that name
/// is a link to itself: nothing throws then.
TEST(StartAdviceTest, EveryFileThatStopsTheStartIsNamedTheSaveFirst) {
    const Engine::TempFolder scratch;
    const auto data = scratch.Path() / "data";
    const auto in = "数据文件夹 " + data.string() + " 里的";
    // Each further file on a line of its own.
    const std::string pipedPreferences =
        "\n那里的设置文件 Preferences.json 是一个管道，不是游戏能读的文件。请把它移开，再打开游戏。";
    const auto line = [&](const char* file, const char* cause) {
        return fmt::format("cannot read {}: {}", (data / file).string(), cause);
    };
    struct Layout {
        const char* name;
        std::function<void()> layOut;
        bool isSpareRefused;
        std::string advice;
        std::vector<std::string> lines;
    };
    const Layout layouts[] = {
        {"a save that links to itself",
         [&] { std::filesystem::create_symlink("PlayerData.bytes", data / "PlayerData.bytes"); },
         false,
         in + "存档 PlayerData.bytes 是一个链接，它绕成了一个圈，指不到任何文件。请把这个链接移开。" +
             pipedPreferences,
         {line("PlayerData.bytes", "Too many levels of symbolic links"),
          line("Preferences.json", "it is a named pipe")}},
        {"a spare too large and no save",
         [&] {
             std::ofstream{data / "PlayerData.bytes.tmp"};
             std::filesystem::resize_file(data / "PlayerData.bytes.tmp", Engine::Files::ReadBound + 1);
         },
         false,
         in + "上一次的存档 PlayerData.bytes.tmp 大于 64\u00a0MiB，不像是游戏写下的。请把它移开。" +
             pipedPreferences,
         {line("PlayerData.bytes.tmp", "it is larger than 64 MiB"),
          line("Preferences.json", "it is a named pipe")}},
        {"a spare that may not be read and no save",
         [&] { std::ofstream{data / "PlayerData.bytes.tmp"} << "{}"; },
         true,
         in + "上一次的存档 PlayerData.bytes.tmp 不允许游戏读取。请让游戏有读取它的权限。" +
             pipedPreferences + "\n若想重新开始，也可以把上一次的存档移开。",
         {line("PlayerData.bytes.tmp", "Permission denied"), line("Preferences.json", "it is a named pipe")}},
        // The start does not read the spare beside a save.
        {"a spare that may not be read beside a save",
         [&] {
             std::ofstream{data / "PlayerData.bytes"} << "{}";
             std::ofstream{data / "PlayerData.bytes.tmp"} << "{}";
         },
         true,
         "数据文件夹 " + data.string() +
             " 里的设置文件 Preferences.json 是一个管道，不是游戏能读的文件。"
             "请把它移开，再打开游戏。",
         {line("Preferences.json", "it is a named pipe")}},
    };
    for (const auto& [name, layOut, isSpareRefused, advice, lines] : layouts) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(data);
        std::filesystem::create_directory(data);
        ::mkfifo((data / "Preferences.json").c_str(), 0600);
        layOut();
        std::optional<RefusedOpening> refused;
        if (isSpareRefused) refused.emplace(data / "PlayerData.bytes.tmp", EACCES);
        try {
            Engine::Files::Read(data / "Preferences.json");
            ADD_FAILURE() << "it was read";
        } catch (const std::exception& failure) {
            const auto told = DataFolderAdvice(failure, data);
            ASSERT_TRUE(told);
            EXPECT_EQ(told->advice, advice);
            EXPECT_EQ(told->lines, lines);
        }
    }
}

}  // namespace
