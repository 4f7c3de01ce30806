#pragma once

#include <memory>
#include <string>

#include "engine/Action.h"

class QGuiApplication;

namespace Platform {

/// Qt itself, set up for the game: drawing in software, the game's font, and messages into the engine's log.
/// It must outlive every window.
class Toolkit {
public:
    /// Every line that Qt writes to the log starts with this.
    static constexpr const char* LogPrefix = "Qt: ";

    /// Without a display Qt cannot go on: the process then says so and exits with status 1.
    Toolkit();
    ~Toolkit();

    /// Qt ends the process with status 1 as soon as it finds that the display has gone, from inside whatever
    /// it was doing, just after it logs why: no window, loop or teardown runs after that. `onLoss` runs then,
    /// on the thread that found it, before the end. Empty, nothing does.
    static void SetDisplayLoss(Action onLoss);

private:
    std::string program_ = "xianyun";
    int argumentCount_ = 1;
    char* arguments_[2] = {program_.data(), nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace Platform
