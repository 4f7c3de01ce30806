/*
 * Checks that a stream of bytes decodes the same whole or in pieces, then feeds its frames to the
 * online client. Run reads the frames with ReadScript, has Reassemble decode the same bytes at two
 * piece sizes, and only then lets Deliver invoke the link's receive event for each frame. An input
 * without a complete frame is refused before it reaches the client.
 */
#include "fuzz/targets/FramesTarget.h"

#include "fuzz/targets/Mutations.h"
#include "net/online/GameClient.h"
#include "net/online/OnlineServices.h"

namespace Fuzz {
namespace {

namespace Online = ZelvoEngine_Chat;

Script Reassemble(std::string_view stream, std::size_t pieceSize) {
    Online::Net::MessageContext context;
    Script frames;
    bool isBroken = false;
    // An error ends the loop before the next piece. The frames gathered so far are kept, because
    // ReadScript also returns those ahead of the point where it stops.
    for (std::size_t at = 0; at < stream.size() && !isBroken; at += pieceSize) {
        context.AddRange(stream.substr(at, pieceSize));
        context.GetMessage(Online::Net::NetConst::MessageMaxLength, [&](auto code, auto bytes, bool isError) {
            isBroken = isError;
            if (!isError) frames.push_back({code, std::string(bytes)});
        });
    }
    return frames;
}

/// Returns whether the client took every frame.
bool Deliver(const Script& frames) {
    const Online::OnlineServices online;
    auto& link = Online::NetManager::I()->client().client;
    bool isAllTaken = true;
    for (const auto& frame : frames) {
        isAllTaken &= Engine::Log::Guard([&] { link.onReceiveMessage.Invoke(frame.code, frame.bytes); });
    }
    // This call is outside the guard, so an exception here leaves Deliver instead of counting as a
    // refused frame.
    Online::RankManager::GetList();
    return isAllTaken;
}

}  // namespace

bool FramesTarget::Run(std::string_view input) {
    const auto frames = ReadScript(input);
    // Only a prefix is asked for, since ReadScript drops an incomplete tail.
    Require(input.starts_with(WriteScript(frames)), "the frames are the bytes that were sent");
    // The second size runs from 1 to 61 and follows from the input, so a failure repeats: 100
    // bytes give 1 + 39 = 40.
    for (const std::size_t pieceSize : {std::size_t{5}, 1 + input.size() % 61}) {
        Require(Reassemble(input, pieceSize) == frames, "the size of the pieces does not matter");
    }
    if (frames.empty()) return false;

    const bool isAllTaken = Deliver(frames);
    // No time passes on the wall clock, but the game still runs one frame on what the client was
    // given.
    rig_.Pass({});
    return isAllTaken;
}

std::vector<std::string> FramesTarget::Seeds() const {
    using Link = Online::Net::ZelvoCommon;
    const auto from = [](std::string_view name, std::string_view json) {
        return StepOf(GameProtocol2::Codes(), &Protocol::Route::reply, name, json);
    };
    return {
        WriteScript(Script{{Link::EchoOpcode, "你好"}, {Link::HeartbeatOpcode}, {Link::MaxConnectionsTip}}),
        WriteScript(Script{
            from("LOGIN", "{type:2, pas:'secret', data_time:5}"),
            from("SYNC_ALL_DATA", "{user:{guid:1}, rank_roles:[{guid:2, name:'苏晚', score:9}, {guid:3}]}"),
            from("SYNC_CHAT_MESSAGE", "{messages:[{name:'苏晚', msg:'道友请留步', time:7}]}"),
        }),
    };
}

std::optional<std::string> FramesTarget::Mutate(std::string_view input, Dice& dice) const {
    return MutateScript(input, GameProtocol2::Codes(), &Protocol::Route::reply, dice);
}

}  // namespace Fuzz
