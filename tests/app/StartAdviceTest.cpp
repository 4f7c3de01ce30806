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
        return DataFolderAdvice(error, dataFolder);
    }
    throw std::logic_error(file.string() + " was read");
}

TEST(StartAdviceTest, TheSentenceNamesTheFileWhatStandsThereAndTheLinkThatLeadsToIt) {
    const Engine::TempFolder scratch;
    const auto data = scratch.Path() / "data";
    const std::string moveIt = "。请把它移开,再打开游戏。";
    const std::string notReadable = ",不是游戏能读的文件";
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
         "数据文件夹里的存档 PlayerData.bytes 是一个管道" + notReadable + moveIt},
        {"folder", "PlayerData.bytes", [](const path& at) { std::filesystem::create_directory(at); },
         "数据文件夹里的存档 PlayerData.bytes 是一个文件夹" + notReadable + moveIt},
        {"socket", "PlayerData.bytes", BindSocket,
         "数据文件夹里的存档 PlayerData.bytes 是一个套接字" + notReadable + moveIt},
        {"too large", "PlayerData.bytes", tooLarge,
         "数据文件夹里的存档 PlayerData.bytes 大于 64\u00a0MiB,不像是游戏写下的" + moveIt},
        {"link to a device", "PlayerData.bytes",
         [](const path& at) { std::filesystem::create_symlink("/dev/zero", at); },
         "数据文件夹里的存档 PlayerData.bytes 是一个链接,它指向的是一个设备文件" + notReadable +
             "。请把这个链接移开,再打开游戏。"},
        {"spare too large", "PlayerData.bytes.tmp", tooLarge,
         "数据文件夹里的上一次的存档 PlayerData.bytes.tmp 大于 64\u00a0MiB,不像是游戏写下的" + moveIt},
        {"preferences", "Preferences.json", BindSocket,
         "数据文件夹里的设置文件 Preferences.json 是一个套接字" + notReadable + moveIt},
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
    const std::string allowReading = " 不允许游戏读取。请让游戏有读取它的权限,再打开游戏。";
    const Refusal refusals[] = {
        {"PlayerData.bytes", EACCES, false, "Permission denied",
         "数据文件夹里的存档 PlayerData.bytes" + allowReading},
        {"PlayerData.bytes.tmp", EACCES, true, "Permission denied",
         "数据文件夹里的上一次的存档 PlayerData.bytes.tmp" + allowReading},
        {"Preferences.json", EPERM, false, "Operation not permitted",
         "数据文件夹里的设置文件 Preferences.json" + allowReading},
        {"PlayerData.bytes.tmp", EIO, true, "Input/output error",
         "数据文件夹里的上一次的存档 PlayerData.bytes.tmp "
         "读不出来,磁盘报告了错误。请检查这块磁盘,再打开游戏。"},
        {"PlayerData.bytes", 0, false, "Too many levels of symbolic links",
         "数据文件夹里的存档 PlayerData.bytes 是一个链接,它绕成了一个圈,指不到任何文件。"
         "请把这个链接移开,再打开游戏。"},
        {"PlayerData.bytes", EMFILE, false, "Too many open files",
         "数据文件夹里的存档 PlayerData.bytes 无法读取,系统给出的原因是“Too many open files”。"
         "请先解决这个问题,再打开游戏。"},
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
            EXPECT_EQ(DataFolderAdvice(failure, data), advice);
        }
    }
}

/// The advice looks for the spare beside the file that the save's name leads to, and finds none where that
/// name is a link to itself: the refusal of another file still has its sentence, and nothing throws.
TEST(StartAdviceTest, ASaveThatLinksToItselfDoesNotStopTheSentenceOnAnotherFile) {
    const Engine::TempFolder scratch;
    const auto data = scratch.Path() / "data";
    std::filesystem::create_directory(data);
    std::filesystem::create_symlink("PlayerData.bytes", data / "PlayerData.bytes");
    ::mkfifo((data / "Preferences.json").c_str(), 0600);
    EXPECT_EQ(
        AdviceOnReading(data / "Preferences.json", data),
        "数据文件夹里的设置文件 Preferences.json 是一个管道,不是游戏能读的文件。请把它移开,再打开游戏。");
}

}  // namespace
