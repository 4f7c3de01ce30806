#include "app/Desktop.h"

#include <fmt/format.h>

#include <cerrno>

#include "app/App.h"
#include "app/StartAdvice.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/devices/Clock.h"
#include "engine/files/TempFolder.h"
#include "platform/FolderLock.h"
#include "platform/MainLoop.h"
#include "platform/RefusalWindow.h"
#include "platform/Toolkit.h"

bool PlayOnDesktop(std::optional<std::filesystem::path> dataFolder, const Action& openFirstPage) {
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
        // A mistyped folder starts a new game, which the player should be able to tell from the log.
        Engine::Log::Info(fmt::format("The data folder is {}{}",
                                      std::filesystem::absolute(*dataFolder).string(),
                                      lock.IsNew() ? "; it did not exist, and has been made" : ""));
        // The loop makes the last save as it returns; the game's end then writes only what changes after.
        Platform::RunMainLoop(stage, quitSignals, App::SaveNow);
    } catch (const std::exception& error) {
        if (hasStarted) throw;
        // A scratch folder that could not be made leaves no data folder to advise on.
        const auto advice = dataFolder ? DataFolderAdvice(error, *dataFolder) : std::nullopt;
        // A terminal shows the reason at once, not only once the window has been closed, and with it every
        // other file that would stop the next start, in the window's order.
        const auto lines = advice ? advice->lines : std::vector<std::string>{error.what()};
        for (const auto& line : lines) fmt::print(stderr, "{}: {}\n", program_invocation_short_name, line);
        // Started from the desktop's menu, the player has no terminal to read the reason in.
        if (!advice) {
            Platform::ShowRefusal(error, quitSignals);
            return false;
        }
        std::string detail;
        for (const auto& line : lines) detail += (detail.empty() ? "" : "\n") + line;
        Platform::ShowRefusal(Platform::StartRefusal(detail, advice->advice, advice->folder), quitSignals);
        return false;
    }
    return true;
}
