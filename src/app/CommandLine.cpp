/*
 * Reads the arguments once from left to right into a CommandLine. A repeated folder option
 * replaces the earlier one, and the first unknown argument throws, even after a request for help.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <stdexcept>

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
    constexpr std::string_view joinedDataDir = "--data-dir=";

    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            line.wantsHelp = true;
        } else if (argument == "--version") {
            line.wantsVersion = true;
        } else if (argument == "--data-dir") {
            // Takes the next argument whatever it looks like, so `--data-dir --help` names a
            // folder `--help`. With nothing after it, the empty path is refused below.
            line.dataFolder = ++i < arguments.size() ? arguments[i] : "";
        } else if (argument.starts_with(joinedDataDir)) {
            line.dataFolder = argument.substr(joinedDataDir.size());
        } else {
            throw std::invalid_argument(fmt::format("unknown argument {} (try --help)", argument));
        }
    }
    if (line.dataFolder && line.dataFolder->empty()) throw std::invalid_argument("--data-dir needs a folder");
    return line;
}
