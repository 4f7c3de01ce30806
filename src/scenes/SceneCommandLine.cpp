/*
 * Takes out the scene's own arguments and passes the rest, in their order, to the game's parser.
 */
#include "scenes/SceneCommandLine.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace {

std::uint16_t ParsePort(std::string_view text) {
    std::uint16_t port = 0;
    const auto* end = std::from_chars(text.begin(), text.end(), port).ptr;
    // On failure from_chars leaves the port at 0, so "", "abc" and "70000" are refused by the
    // first test, and "80x" by the second.
    if (port == 0 || end != text.end()) throw std::invalid_argument("--port needs a number from 1 to 65535");
    return port;
}

}  // namespace

SceneCommandLine SceneCommandLine::Parse(std::span<const char* const> arguments) {
    SceneCommandLine line;
    std::vector<const char*> others;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool isFolder = i > 0 && arguments[i - 1] == std::string_view("--data-dir");
        if (argument == "--list") {
            line.wantsList = true;
        } else if (argument == "--port") {
            line.options.port = ParsePort(++i < arguments.size() ? arguments[i] : "");
        } else if (line.sceneName.empty() && !argument.starts_with('-') && !isFolder) {
            // In "--data-dir saves ChatTest", "saves" follows the folder option and is passed on,
            // so "ChatTest" becomes the name.
            line.sceneName = argument;
        } else {
            others.push_back(arguments[i]);
        }
    }
    line.common = CommandLine::Parse(others);
    return line;
}
