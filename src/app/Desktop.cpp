#include "app/Desktop.h"

#include "app/App.h"
#include "app/StartAdvice.h"
#include "engine/Runtime.h"
#include "engine/devices/Clock.h"
#include "engine/files/TempFolder.h"
#include "platform/FolderLock.h"
#include "platform/MainLoop.h"
#include "platform/RefusalWindow.h"
#include "platform/Toolkit.h"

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
        // A scratch folder that could not be made leaves no data folder to advise on.
        const auto advice = dataFolder ? DataFolderAdvice(error, *dataFolder) : std::nullopt;
        if (advice) {
            Platform::ShowRefusal(Platform::StartRefusal(error.what(), *advice), quitSignals);
        } else {
            Platform::ShowRefusal(error, quitSignals);
        }
        throw;
    }
}
