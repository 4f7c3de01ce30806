#pragma once

#include <sstream>
#include <string>

/// The bytes that a text such as "0A 03 61" spells.
inline std::string Hex(const std::string& text) {
    std::istringstream digits(text);
    std::string bytes;
    for (unsigned byte = 0; digits >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}
