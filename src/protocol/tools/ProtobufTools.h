#pragma once

#include <string>
#include <string_view>

#include "protocol/Message.h"

namespace ZelvoGame {

/// Conveniences over the runtime for messages of any schema. The runtime's byte string is `std::string`.
class ProtobufTools {
public:
    template <class T>
    using MessageParser = T (*)(std::string_view bytes);

    static std::string Serializable(const Protocol::Message& message) { return Protocol::Encode(&message); }
    static std::string SerializableToByteString(const Protocol::Message& message) {
        return Serializable(message);
    }

    /// Throws a Protocol::DecodeError for bad bytes.
    template <class T>
    static T DeSerializable(std::string_view bytes) {
        return GetMessageParser<T>()(bytes);
    }

    template <class T>
    static MessageParser<T> GetMessageParser() {
        return &Protocol::Decode<T>;
    }

    /// A line "Field <number> <name> <value>" for each declared field.
    static std::string GetMessageInfo(const Protocol::Message& message);
};

}  // namespace ZelvoGame
