#pragma once

#include "app/CommandLine.h"
#include "scenes/DemoScene.h"

/// What the program `xianyun-scenes` is asked to do.
struct SceneCommandLine {
    static constexpr std::string_view Help = R"(Usage: xianyun-scenes NAME [--data-dir DIR] [--port N]
       xianyun-scenes --list

Runs one of the demonstration and test scenes of 闲云录.

  --list          print the names of the scenes and exit
  --data-dir DIR  keep the save and the preferences in DIR instead of a
                  temporary folder
  --port N        the port that a network scene listens on or connects to
  --version       print the version and exit
  -h, --help      print this help and exit
)";

    /// `arguments` are without the program's name. Throws `std::invalid_argument` for any that do not fit.
    static SceneCommandLine Parse(std::span<const char* const> arguments);

    /// The options that the game has too.
    CommandLine common;
    bool wantsList = false;
    /// Empty if none is given.
    std::string_view sceneName;
    SceneOptions options;
};
