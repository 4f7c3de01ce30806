#pragma once

#include <memory>
#include <string>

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

private:
    std::string program_ = "xianyun";
    int argumentCount_ = 1;
    char* arguments_[2] = {program_.data(), nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace Platform
