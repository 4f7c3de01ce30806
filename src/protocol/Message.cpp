/*
 * Wraps Protocol Buffers so that bytes that do not parse raise a DecodeError and the library's own
 * reports reach the program's log. Both forms of Decode end in DecodeInto, which parses and
 * throws. LibraryLog swaps the library's global log handler for its lifetime and then puts the
 * former one back.
 */
#include "protocol/Message.h"

#include <limits>

#include <google/protobuf/util/json_util.h>

#include "engine/Log.h"

namespace Protocol {
namespace {

void ToProgramLog(google::protobuf::LogLevel level, const char* /*file*/, int /*line*/,
                  const std::string& message) {
    std::string_view text = message;
    while (text.ends_with(' ')) text.remove_suffix(1);
    const std::string line = "Protocol Buffers: " + std::string(text);
    switch (level) {
        case google::protobuf::LOGLEVEL_INFO: return Engine::Log::Info(line);
        case google::protobuf::LOGLEVEL_WARNING: return Engine::Log::Warning(line);
        // Errors and fatal reports both end up here.
        default: return Engine::Log::Error(line);
    }
}

}  // namespace

DecodeError::DecodeError(const Message& expected)
    : std::runtime_error("The bytes do not decode as " + expected.GetTypeName()) {}

std::string Encode(const Message* message) {
    return message ? message->SerializeAsString() : std::string();
}

void DecodeInto(Message& message, std::string_view bytes) {
    // ParseFromArray takes its length as an int, so the size is checked before the cast could
    // change it.
    const bool fits = bytes.size() <= std::numeric_limits<int>::max();
    if (!fits || !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw DecodeError(message);
    }
}

std::unique_ptr<Message> Decode(const Message& prototype, std::string_view bytes) {
    // The pointer owns the new message before DecodeInto can throw, so a failure frees it.
    std::unique_ptr<Message> message(prototype.New());
    DecodeInto(*message, bytes);
    return message;
}

LibraryLog::LibraryLog() : previous_(google::protobuf::SetLogHandler(ToProgramLog)) {}

LibraryLog::~LibraryLog() {
    google::protobuf::SetLogHandler(previous_);
}

std::string ToJson(const Message& message) {
    std::string json;
    const auto status = google::protobuf::util::MessageToJsonString(message, &json);
    // A failed conversion yields the status text instead, so the log line still says something.
    return status.ok() ? json : status.ToString();
}

}  // namespace Protocol
