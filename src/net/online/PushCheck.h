#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ZelvoEngine_Chat {

/// Looks at what the online server sends before it is decoded. A list longer than the store or page that
/// takes it can show, and a list of random targets that nobody asked for, are dropped unread with one line:
/// a frame full of empty entries would otherwise cost hundreds of megabytes and seconds of the main thread.
class PushCheck {
public:
    /// A request has gone out on the link, so its response may come.
    void Sent(std::int32_t code);
    /// The link is gone, and no response is owed any more.
    void Forget() { targetsAsked_ = 0; }

    /// False for a frame to drop.
    bool Admit(std::int32_t code, std::string_view payload);

private:
    std::size_t targetsAsked_ = 0;
};

}  // namespace ZelvoEngine_Chat
