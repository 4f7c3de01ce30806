#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

/// A key of the console, known by its name: "LeftArrow", "Enter", "Q", "D7".
struct ConsoleKey {
    static constexpr std::string_view LeftArrow = "LeftArrow";
    static constexpr std::string_view UpArrow = "UpArrow";
    static constexpr std::string_view RightArrow = "RightArrow";
    static constexpr std::string_view DownArrow = "DownArrow";

    /// Waits for one key from the file descriptor. Nothing at the end of input, for Ctrl+D, or once stopped.
    static std::optional<ConsoleKey> Read(int file, const std::stop_token& stop);

    std::string name;
};
