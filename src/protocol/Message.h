#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

/// What the local and the online protocol have in common. Encoded bytes are held in strings.
namespace Protocol {

using Message = google::protobuf::Message;

/// Bytes are no encoding of the message that was expected.
class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(const Message& expected);
};

/// No message at all encodes like one that has every field at its default: as no bytes.
std::string Encode(const Message* message);

/// Replaces the content of `message`, or throws a DecodeError.
void DecodeInto(Message& message, std::string_view bytes);

/// A new message of the class of `prototype`.
std::unique_ptr<Message> Decode(const Message& prototype, std::string_view bytes);

template <class T>
T Decode(std::string_view bytes) {
    T message;
    DecodeInto(message, bytes);
    return message;
}

/// One line of JSON, for the log.
std::string ToJson(const Message& message);

/// While it lives, what the Protocol Buffers library itself reports, such as a text field that is not UTF-8
/// in a message that it then refuses, goes to the program's log instead of straight to standard error.
/// The program makes one, on the main thread, before any message is decoded.
class LibraryLog {
public:
    LibraryLog();
    ~LibraryLog();
    LibraryLog(const LibraryLog&) = delete;
    LibraryLog& operator=(const LibraryLog&) = delete;

private:
    google::protobuf::LogHandler* previous_;
};

}  // namespace Protocol
