#pragma once

#include <any>
#include <typeindex>

#include "core/events/EventBus.h"
#include "engine/Service.h"

/// The codes of the client's events.
struct GameEventCode {
    static constexpr std::int32_t OnGetChatMessage = 1;
    static constexpr std::int32_t OnRemoveTopChatMessage = 2;
    /// Saves have started to fail, or fail for another reason now, with the `std::error_code` of the last
    /// try; the store goes on trying.
    static constexpr std::int32_t OnSaveFailed = 3;
    /// A save has succeeded after failing.
    static constexpr std::int32_t OnSaveResumed = 4;
};

namespace ZelvoGame {

/// The client's events. Those with arguments have a bus of their own for each list of argument types.
class EventSystem : public Engine::Service<EventSystem> {
public:
    /// Returns the action that removes the registration.
    static Action RegistEvent(std::int32_t opcode, EventHandler<> action) {
        return Typed<>().RegistEvent(opcode, std::move(action));
    }
    static void RemoveEvent(std::int32_t opcode, const EventHandler<>& action) {
        Typed<>().RemoveEvent(opcode, action);
    }
    static void CallEvent(std::int32_t opcode) { Typed<>().CallEvent(opcode); }

    template <class... Args>
    static EventBus<Args...>& Typed() {
        auto& bus = Current().buses_[typeid(EventBus<Args...>)];
        if (!bus.has_value()) bus = EventBus<Args...>();
        return std::any_cast<EventBus<Args...>&>(bus);
    }

private:
    std::map<std::type_index, std::any> buses_;
};

}  // namespace ZelvoGame
