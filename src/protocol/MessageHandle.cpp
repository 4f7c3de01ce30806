/*
 * Leads a request's bytes to the handlers for its code and returns their response. Handle finds
 * the request's prototype in a switch generated from LOCAL_REQUESTS; Dispatch then asks the
 * guards, decodes the bytes and calls the handlers, in that order. The handlers and guards live in
 * the current service object, in a vector indexed by code.
 */
#include "protocol/MessageHandle.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Log.h"

namespace GameProtocol {
namespace {

// Expands the request list into its codes, so the maximum follows when a request is added.
#define CODE(name) MC_CS_##name,
constexpr std::size_t LastRequestCode = std::max({LOCAL_REQUESTS(CODE)});
#undef CODE

}  // namespace

// One slot for each number from 0 up to the highest code: a highest code of 7 would need 8 slots.
// Gaps between codes leave unused slots.
MessageHandle::MessageHandle() : events_(LastRequestCode + 1) {}

MessageHandle::~MessageHandle() = default;

void MessageHandle::GuardEvent::Add(std::function<bool()> guard, Protocol::TargetId id) {
    EventsOf(code_).guards.Add(id, std::move(guard));
}

void MessageHandle::GuardEvent::Remove(Protocol::TargetId id) {
    EventsOf(code_).guards.Remove(id);
}

MessageHandle::Response MessageHandle::Handle(std::int32_t code, std::string_view message) {
    switch (code) {
#define CASE(name) \
    case MC_CS_##name: return Dispatch(MC_CS_##name, CS_##name##_REQ::default_instance(), message);
        LOCAL_REQUESTS(CASE)
#undef CASE
    }
    Engine::Log::Error(fmt::format("未处理的Code:{}", code));
    return nullptr;
}

std::int32_t MessageHandle::GetSyncCode(const Protocol::Message* message) {
    if (const Protocol::Route* route = message ? Codes().FindPush(*message) : nullptr) return route->code;

    Engine::Log::Error("该Message不属于任何Sync协议的消息:" + (message ? Protocol::ToJson(*message) : ""));
    return NoSyncCode;
}

MessageHandle::Events& MessageHandle::EventsOf(MESSAGE_CODE code) {
    // `at` throws for a code beyond the vector instead of reading past its end.
    return Current().events_.at(code);
}

MessageHandle::Response MessageHandle::Dispatch(MESSAGE_CODE code, const Protocol::Message& prototype,
                                                std::string_view message) {
    const Events& events = EventsOf(code);
    // An empty result counts as no objection. Since this precedes decoding, a request that is
    // turned away is never parsed, and malformed bytes in it raise no error.
    if (events.guards.Invoke().value_or(false)) {
        Engine::Log::Error(fmt::format("当前状态 不能处理该请求:{}", static_cast<int>(code)));
        return nullptr;
    }

    const auto request = Protocol::Decode(prototype, message);
    auto response = events.handlers.Invoke(*request);
    // The optional tells whether there was a result at all; the pointer inside it is the response,
    // and is moved out because it cannot be copied.
    if (!response) throw std::logic_error("No handler is bound to " + MESSAGE_CODE_Name(code));
    return std::move(*response);
}

}  // namespace GameProtocol
