// Plays the whole game from a script, in a window that no display shows.

#include <iostream>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "engine/Runtime.h"
#include "support/game/Driver.h"
#include "support/platform/Robot.h"
#include "support/screen/OpenPages.h"

namespace {

// Without the replace handler, dump would throw on text that is not valid UTF-8.
std::string Line(const char* key, nlohmann::json value) {
    return nlohmann::json{{key, std::move(value)}}.dump(-1, ' ', false,
                                                        nlohmann::json::error_handler_t::replace);
}

/// A path may hold spaces, so the path of `type` is the shortest run of words that names something.
std::string_view TakePath(const Robot& robot, std::string_view& arguments) {
    // With "Page/my box hello", it tries "Page/my", then "Page/my box". If the second is shown,
    // "hello" is left as the text. The path is a view from the start of the arguments to the end
    // of the last word, so TakeWord must return views into that same text.
    for (auto rest = arguments; !rest.empty();) {
        const auto word = Driver::TakeWord(rest);
        const std::string_view path(arguments.begin(), word.end());
        if (!robot.IsShown(path)) continue;
        arguments = rest;
        return path;
    }
    // No run of words names a shown item, so the first word is taken as the path.
    return Driver::TakeWord(arguments);
}

// The handlers keep references to the driver and the robot, so both must live as long as commands
// run.
void AddScreenCommands(Driver& driver, Robot& robot) {
    driver.Add("tap", [&](std::string_view path) {
        robot.Tap(path);
        driver.RunFrame();
    });
    driver.Add("type", [&](std::string_view arguments) {
        const auto path = TakePath(robot, arguments);
        // Runs no frame of its own, unlike a tap.
        robot.Type(path, std::string(arguments));
    });
    driver.Add("text", [&](std::string_view path) { driver.Print(Line("text", robot.Text(path))); });
    driver.Add("pages", [&](std::string_view) { driver.Print(Line("pages", OpenPageNames())); });
    driver.Add("shot", [&](std::string_view file) { robot.Shot(file); });
}

void Play(const DriverOptions& options) {
    // The order of these locals matters twice: the stage comes after the toolkit and the app after
    // the runtime and the connected stage, and they are destroyed in reverse, the app before what
    // it runs on.
    const auto toolkit = MakeOffscreenToolkit();
    Platform::Stage stage;
    Engine::ManualClock clock(options.now);
    Engine::Runtime runtime(options.environment);
    stage.Connect();
    Robot robot(stage);
    App app;

    Driver driver(clock, std::bind_front(&Platform::Stage::RunFrame, &stage), std::cout);
    AddScreenCommands(driver, robot);
    // One frame before the first command, so that a script does not meet an app that has not yet
    // run.
    driver.RunFrame();
    driver.Run(std::cin);
}

constexpr std::string_view ScreenCommands =
    "  tap PATH           clicks the centre of the item, Page/child/..., and runs one frame; a number picks "
    "a row\n"
    "  type PATH TEXT     replaces an input field's text through the input method\n"
    "  text PATH          prints {\"text\":\"...\"}, without colour tags\n"
    "  pages              prints {\"pages\":[...]}, the open pages, bottom first\n"
    "  shot FILE          writes a PNG of the window\n";

}  // namespace

int main(int argc, char** argv) {
    return Driver::Main(argc, argv, std::string(Driver::Commands) + std::string(ScreenCommands), Play);
}
