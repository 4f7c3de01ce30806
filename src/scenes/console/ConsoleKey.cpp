/*
 * Turns raw terminal bytes into named keys. `Read` polls until a byte arrives or a stop is
 * requested, then names a plain byte by itself and hands an escape byte to `ReadAfterEscape`. That
 * one tells a lone Escape from an arrow key by whether more bytes follow in time.
 */
#include "scenes/console/ConsoleKey.h"

#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr char EndOfInput = '\x04';
constexpr char Escape = '\x1b';
constexpr char Backspace = '\x7f';
/// How long the rest of an escape sequence may take, and how often a waiting reader looks up.
constexpr int PatienceMilliseconds = 50;

// Also true when the other end hangs up; the read that follows then gets no byte, and the caller
// sees the end of input.
bool IsReadable(int file) {
    pollfd request{.fd = file, .events = POLLIN};
    return poll(&request, 1, PatienceMilliseconds) > 0;
}

std::optional<char> ReadByte(int file) {
    char byte = 0;
    return read(file, &byte, 1) == 1 ? std::optional(byte) : std::nullopt;
}

std::optional<char> ReadFollowingByte(int file) {
    return IsReadable(file) ? ReadByte(file) : std::nullopt;
}

std::string_view NameOfSequence(char last) {
    switch (last) {
        case 'A': return ConsoleKey::UpArrow;
        case 'B': return ConsoleKey::DownArrow;
        case 'C': return ConsoleKey::RightArrow;
        case 'D': return ConsoleKey::LeftArrow;
        case 'F': return "End";
        case 'H': return "Home";
        default: return "Unknown";
    }
}

std::string NameOfCharacter(char byte) {
    if (byte >= 'a' && byte <= 'z') return {static_cast<char>(byte - 'a' + 'A')};
    if (byte >= '0' && byte <= '9') return {'D', byte};
    // Other control bytes get a hexadecimal name, so Ctrl+A becomes "0x01".
    switch (byte) {
        case '\r':
        case '\n': return "Enter";
        case '\t': return "Tab";
        case ' ': return "Spacebar";
        case Escape: return "Escape";
        case Backspace: return "Backspace";
        default:
            return byte > ' ' ? std::string{byte} : fmt::format("{:#04x}", static_cast<unsigned char>(byte));
    }
}

std::string ReadAfterEscape(int file) {
    // Silence after the escape byte means the Escape key itself was pressed.
    const char first = ReadFollowingByte(file).value_or(Escape);
    if (first != '[' && first != 'O') return NameOfCharacter(first);

    // Parameters, such as the modifier keys, come before the letter that ends the sequence.
    auto byte = ReadFollowingByte(file);
    while (byte && *byte < '@') byte = ReadFollowingByte(file);
    // For ESC [ 1 ; 5 C the loop skips "1;5", and C gives "RightArrow". A sequence that breaks off
    // becomes "Unknown".
    return std::string(NameOfSequence(byte.value_or('\0')));
}

}  // namespace

std::optional<ConsoleKey> ConsoleKey::Read(int file, const std::stop_token& stop) {
    // The stop request is looked at between polls, so it takes effect within about one poll.
    while (!IsReadable(file)) {
        if (stop.stop_requested()) return std::nullopt;
    }
    const auto byte = ReadByte(file);
    if (!byte || *byte == EndOfInput) return std::nullopt;
    return ConsoleKey{*byte == Escape ? ReadAfterEscape(file) : NameOfCharacter(*byte)};
}
