#include "app/Desktop.h"

#include "app/App.h"
#include "engine/Runtime.h"
#include "engine/devices/Clock.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "platform/FolderLock.h"
#include "platform/MainLoop.h"
#include "platform/RefusalWindow.h"
#include "platform/Toolkit.h"

namespace {

/// For a file of the data folder that is not one that can be read. One among the assets is a broken
/// installation, which the general sentence covers.
constexpr const char* UnfitAdvice =
    "数据文件夹里有一处不是游戏能读的文件:它是文件夹、管道或设备,或者大得不像存档。请把它移开,再打开游戏。";

bool IsIn(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::equivalent(file.parent_path(), folder, error);
}

}  // namespace

void PlayOnDesktop(std::optional<std::filesystem::path> dataFolder, const Action& openFirstPage) {
    // First, so that it bounds the exit to its last step.
    Platform::QuitSignals quitSignals;
    // Before any folder is made, because without a display this ends the process on the spot.
    Platform::Toolkit toolkit;

    bool hasStarted = false;
    try {
        std::optional<Engine::TempFolder> scratch;
        if (!dataFolder) dataFolder = scratch.emplace().Path();
        const Platform::FolderLock lock(*dataFolder);

        Platform::Stage stage;
        Engine::SystemClock clock;
        Engine::Runtime runtime({.dataFolder = *dataFolder});
        stage.Connect();
        App app(openFirstPage);
        hasStarted = true;
        // The game is torn down before the stage: once the loop has returned, only its own end saves it.
        Platform::RunMainLoop(stage, quitSignals, App::SaveNow);
    } catch (const std::exception& error) {
        // Started from the desktop's menu, the player has no terminal to read the reason in.
        if (hasStarted) throw;
        const auto* const unfit = dynamic_cast<const Engine::Files::Unfit*>(&error);
        if (unfit && IsIn(unfit->file(), *dataFolder)) {
            Platform::ShowRefusal(Platform::StartRefusal(error.what(), UnfitAdvice), quitSignals);
        } else {
            Platform::ShowRefusal(error, quitSignals);
        }
        throw;
    }
}
