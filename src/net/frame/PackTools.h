#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "net/frame/ByteQueue.h"

/// A frame is a length, up to two further words, and a payload. The length counts all that follows it, and
/// every word is a little-endian signed 32-bit number. The links use one further word: the message code.
namespace Framing {

using ErrorLog = void (*)(std::string_view);

/// What the front of a stream held.
struct Unpacked {
    enum class Status { Incomplete, Complete, BadLength };

    Status status = Status::Incomplete;
    std::array<std::int32_t, 2> words{};
    std::string payload;
};

std::string Pack(std::initializer_list<std::int32_t> words, std::string_view payload);

/// Takes a complete frame off `list`. In the other cases `list` stays as it is.
Unpacked Unpack(ByteQueue& list, std::size_t wordCount, std::int32_t maxLength, ErrorLog logError);

/// The three forms of a frame, for a layer that logs bad lengths to `LogError`.
template <ErrorLog LogError>
struct PackTools {
    static std::string PackMessage(std::string_view message) { return Pack({}, message); }
    static std::string PackMessage(std::int32_t opcode, std::string_view message) {
        return Pack({opcode}, message);
    }
    static std::string PackMessage(std::int32_t first, std::int32_t second, std::string_view message) {
        return Pack({first, second}, message);
    }

    /// `maxLength` is that of the largest payload.
    template <std::size_t WordCount = 1>
    static Unpacked UnpackMessage(ByteQueue& list, std::int32_t maxLength) {
        static_assert(WordCount <= 2);
        return Unpack(list, WordCount, maxLength, LogError);
    }
};

}  // namespace Framing
