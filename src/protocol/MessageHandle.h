#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Service.h"
#include "protocol/codes/LocalCodes.h"
#include "protocol/receive/Multicast.h"

namespace GameProtocol {

/// Leads each request of the local protocol to the handler bound to its code. The session owns it.
///
///     MessageHandle::Bind(this, &SkillHandle::UP_SKILL_LEVEL);
///
/// is short for `MessageHandle::UP_SKILL_LEVEL().Add(...)`. Every code has such a handler event, and a guard
/// event, `IS_UP_SKILL_LEVEL()`, whose last target turns the request away by returning true.
class MessageHandle : public Engine::Service<MessageHandle> {
    using Response = std::unique_ptr<Protocol::Message>;
    using Handlers = Protocol::Multicast<Response, const Protocol::Message&>;
    using Guards = Protocol::Multicast<bool>;

public:
    template <class Request>
    class HandlerEvent {
    public:
        template <class F>
        void Add(F handler, Protocol::TargetId id = {}) {
            Targets().Add(id, [handler](const Protocol::Message& request) -> Response {
                return std::make_unique<Protocol::ResponseOf<Request>>(
                    handler(static_cast<const Request&>(request)));
            });
        }

        template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
        void Add(Owner* owner, Method method) {
            Add([owner, method](const Request& request) { return (owner->*method)(request); },
                {owner, method});
        }

        template <class Owner, class Method>
        void Remove(Owner* owner, Method method) {
            Targets().Remove({owner, method});
        }

    private:
        static Handlers& Targets() { return EventsOf(Protocol::CodeOf<Request>).handlers; }
    };

    class GuardEvent {
    public:
        explicit GuardEvent(MESSAGE_CODE code) : code_(code) {}

        void Add(std::function<bool()> guard, Protocol::TargetId id = {});
        void Remove(Protocol::TargetId id);

        template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
        void Add(Owner* owner, Method method) {
            Add([owner, method] { return (owner->*method)(); }, {owner, method});
        }

        template <class Owner, class Method>
        void Remove(Owner* owner, Method method) {
            Remove({owner, method});
        }

    private:
        MESSAGE_CODE code_;
    };

    MessageHandle();
    ~MessageHandle();

#define EVENTS(name)                              \
    static HandlerEvent<CS_##name##_REQ> name() { \
        return {};                                \
    }                                             \
    static GuardEvent IS_##name() {               \
        return GuardEvent(MC_CS_##name);          \
    }
    LOCAL_REQUESTS(EVENTS)
#undef EVENTS

    /// Adds a method to the handler event of the request that it takes.
    template <class Owner, class Class, class Result, class Request>
    static void Bind(Owner* owner, Result (Class::*method)(const Request&)) {
        HandlerEvent<Request>().Add(owner, method);
    }
    template <class Owner, class Class, class Result, class Request>
    static void Bind(Owner* owner, Result (Class::*method)(const Request&) const) {
        HandlerEvent<Request>().Add(owner, method);
    }

    /// The response, or null for a code that is no request's or that a guard turned away. Throws if the bytes
    /// do not decode, if no handler is bound, or if the handler throws.
    static Response Handle(std::int32_t code, std::string_view message);

    /// The code that a push travels under. Anything else, null included, is logged and yields NoSyncCode.
    static std::int32_t GetSyncCode(const Protocol::Message* message);
    static constexpr std::int32_t NoSyncCode = -1;

private:
    struct Events {
        Handlers handlers;
        Guards guards;
    };

    static Events& EventsOf(MESSAGE_CODE code);
    static Response Dispatch(MESSAGE_CODE code, const Protocol::Message& prototype, std::string_view message);

    std::vector<Events> events_;  ///< by request code
};

}  // namespace GameProtocol
