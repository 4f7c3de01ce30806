#pragma once

#include <ostream>
#include <string>
#include <string_view>

/// A console screen that is redrawn only when its text changes.
class CustomConsole {
public:
    /// Erases the screen and puts the cursor at its top.
    static constexpr std::string_view ClearScreen = "\x1b[2J\x1b[H";

    explicit CustomConsole(std::ostream& out) : out_(out) {}

    /// Writes below the screen's text, until the next redraw.
    void WriteLine(std::string_view line) { out_ << line << std::endl; }

    void SetContent(std::string text) { targetInfo_ = std::move(text); }

    void Update() {
        if (targetInfo_ == lastInfo_) return;
        lastInfo_ = targetInfo_;
        out_ << ClearScreen;
        WriteLine(lastInfo_);
    }

private:
    std::ostream& out_;
    std::string lastInfo_;
    std::string targetInfo_;
};
