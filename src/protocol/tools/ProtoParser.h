#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// An enumeration of a schema.
struct ProtoEnum {
    struct Field {
        std::string Key;
        std::int32_t Value = 0;
    };

    std::string Name;
    std::vector<Field> Fields;
};

/// A message of a schema.
struct ProtoMessage {
    std::string Name;
};

/// The outline of a schema file.
struct Proto {
    std::string Package;
    std::vector<ProtoEnum> Enums;
    std::vector<ProtoMessage> Messages;  ///< stays empty: the parser passes over messages
};

/// Reads the package and the enumerations out of the text of a schema.
class ProtoParser {
public:
    /// Throws if the value of an enumerator is not a decimal number.
    static Proto Parse(std::string_view text);
};

namespace ZelvoEngine_Chat {
using ::Proto;
using ::ProtoEnum;
using ::ProtoMessage;
using ::ProtoParser;
}  // namespace ZelvoEngine_Chat
