#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

/// What the program `xianyun` is asked to do.
struct CommandLine {
    static constexpr std::string_view Help = R"(Usage: xianyun [--data-dir DIR]

闲云录, an idle cultivation role-playing game.

  --data-dir DIR  keep the save and the preferences in DIR instead of
                  $XDG_DATA_HOME/xianyun (~/.local/share/xianyun);
                  a DIR that does not exist is made, and starts a new game
  --version       print the version and exit
  -h, --help      print this help and exit
)";

    /// How a program ends on a command line that does not fit, having named what does not.
    static constexpr int MisfitStatus = 2;

    /// `arguments` are without the program's name. Throws `std::invalid_argument` for any that do not fit.
    static CommandLine Parse(std::span<const char* const> arguments);

    bool wantsHelp = false;
    bool wantsVersion = false;
    std::optional<std::filesystem::path> dataFolder;
};
