#include "protocol/Message.h"

#include <limits>

#include <google/protobuf/util/json_util.h>

namespace Protocol {

DecodeError::DecodeError(const Message& expected)
    : std::runtime_error("The bytes do not decode as " + expected.GetTypeName()) {}

std::string Encode(const Message* message) {
    return message ? message->SerializeAsString() : std::string();
}

void DecodeInto(Message& message, std::string_view bytes) {
    const bool fits = bytes.size() <= std::numeric_limits<int>::max();
    if (!fits || !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw DecodeError(message);
    }
}

std::unique_ptr<Message> Decode(const Message& prototype, std::string_view bytes) {
    std::unique_ptr<Message> message(prototype.New());
    DecodeInto(*message, bytes);
    return message;
}

std::string ToJson(const Message& message) {
    std::string json;
    const auto status = google::protobuf::util::MessageToJsonString(message, &json);
    return status.ok() ? json : status.ToString();
}

}  // namespace Protocol
