#pragma once

#include <cstdint>
#include <string>

/// A line of the online chat or of the system log.
struct ChatMessage {
    std::string name;
    std::string content;
    std::uint64_t time = 0;  ///< Unix seconds

    std::string ToString() const { return "[" + name + "]:" + content; }
};
