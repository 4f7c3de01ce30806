#pragma once

#include <functional>

#include "engine/Log.h"
#include "net/frame/PackTools.h"

namespace Framing {

/// Puts the frames of one link together again from the pieces in which they arrive. It only ever holds bytes
/// that have arrived, whatever a length announces.
template <ErrorLog LogError>
class MessageContext {
public:
    using FrameAction = std::function<void(std::int32_t opcode, std::string_view message, bool isError)>;

    void AddRange(std::string_view message) { cache_.Append(message); }
    void Clear() { cache_.Clear(); }
    std::size_t length() const { return cache_.Size(); }

    /// Hands `action` every complete frame in order; its failures are logged. A bad length is reported once,
    /// ends the call and stays in the buffer, for the owner to decide what becomes of the link.
    void GetMessage(std::int32_t maxLength, const FrameAction& action) {
        for (;;) {
            const Unpacked frame = PackTools<LogError>::UnpackMessage(cache_, maxLength);
            if (frame.status == Unpacked::Status::Incomplete) return;

            const bool isError = frame.status == Unpacked::Status::BadLength;
            Engine::Log::Guard([&] { action(frame.words[0], frame.payload, isError); }, LogError);
            if (isError) return;
        }
    }

private:
    ByteQueue cache_;
};

}  // namespace Framing
