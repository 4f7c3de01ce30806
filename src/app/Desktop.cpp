#include "app/Desktop.h"

#include "app/App.h"
#include "engine/Runtime.h"
#include "engine/devices/Clock.h"
#include "engine/files/TempFolder.h"
#include "platform/FolderLock.h"
#include "platform/MainLoop.h"
#include "platform/Toolkit.h"

void PlayOnDesktop(std::optional<std::filesystem::path> dataFolder, const Action& openFirstPage) {
    const Platform::QuitSignals quitSignals;
    // Before any folder is made, because without a display this ends the process on the spot.
    Platform::Toolkit toolkit;

    std::optional<Engine::TempFolder> scratch;
    if (!dataFolder) dataFolder = scratch.emplace().Path();
    const Platform::FolderLock lock(*dataFolder);

    Platform::Stage stage;
    Engine::SystemClock clock;
    Engine::Runtime runtime({.dataFolder = *dataFolder});
    stage.Connect();
    App app(openFirstPage);
    Platform::RunMainLoop(stage, quitSignals);
}
