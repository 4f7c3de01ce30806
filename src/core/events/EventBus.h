#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Action.h"

namespace ZelvoGame {

/// A callback with an identity: it equals its copies and nothing else.
template <class... Args>
class EventHandler {
public:
    template <class Callback>
    requires(!std::same_as<Callback, EventHandler> && std::invocable<Callback&, const Args&...>)
        EventHandler(Callback callback)
        : function_(std::make_shared<Function>(std::move(callback))) {}

    void operator()(const Args&... args) const { (*function_)(args...); }
    bool operator==(const EventHandler&) const = default;

private:
    using Function = std::function<void(const Args&...)>;

    std::shared_ptr<Function> function_;
};

/// The number of an event, given as such or as a value of an enumeration.
struct EventCode {
    EventCode(std::int32_t number) : value(number) {}
    template <class Enum>
    requires std::is_enum_v<Enum> EventCode(Enum code) : value(static_cast<std::int32_t>(code)) {}

    auto operator<=>(const EventCode&) const = default;

    std::int32_t value;
};

/// An ordered list of handlers for each event code.
template <class... Args>
class EventBus {
public:
    using Handler = EventHandler<Args...>;

    /// Returns the action that takes the last equal handler out again. It may outlive the bus.
    Action RegistEvent(EventCode opcode, Handler handler) {
        (*table_)[opcode].push_back(handler);
        return [weakTable = std::weak_ptr(table_), opcode, handler] {
            const auto table = weakTable.lock();
            if (table && table->contains(opcode)) RemoveLast(table->at(opcode), handler);
        };
    }

    void RemoveEvent(EventCode opcode, const Handler& handler) {
        const auto entry = table_->find(opcode);
        if (entry == table_->end()) throw std::out_of_range("No event " + std::to_string(opcode.value));
        RemoveLast(entry->second, handler);
        if (entry->second.empty()) table_->erase(entry);
    }

    /// Runs the handlers that are registered at this moment, whatever they add or remove meanwhile.
    void CallEvent(EventCode opcode, const Args&... args) const {
        const auto entry = table_->find(opcode);
        if (entry == table_->end()) return;
        for (const auto& handler : Handlers(entry->second)) handler(args...);
    }

private:
    using Handlers = std::vector<Handler>;
    using Table = std::map<EventCode, Handlers>;

    static void RemoveLast(Handlers& handlers, const Handler& handler) {
        const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (last != handlers.rend()) handlers.erase(std::next(last).base());
    }

    std::shared_ptr<Table> table_ = std::make_shared<Table>();
};

}  // namespace ZelvoGame
