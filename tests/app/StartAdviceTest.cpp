#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

}  // namespace
