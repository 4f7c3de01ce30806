#include "app/Desktop.h"

#include "app/App.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "platform/FolderLock.h"
#include "platform/MainLoop.h"
#include "platform/Toolkit.h"

void PlayOnDesktop(const std::filesystem::path& dataFolder, const Action& openFirstPage) {
    const Platform::QuitSignals quitSignals;
    const Platform::FolderLock lock(dataFolder);

    Platform::Toolkit toolkit;
    Platform::Stage stage;
    Engine::SystemClock clock;
    Engine::Runtime runtime({.dataFolder = dataFolder});
    stage.Connect();
    App app(openFirstPage);
    Platform::RunMainLoop(stage, quitSignals);
}
