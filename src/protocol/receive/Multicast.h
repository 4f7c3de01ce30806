#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Protocol {

/// Tells one target from another: a method together with the object that it is called on.
class TargetId {
public:
    /// A target that is never removed, such as a lambda.
    TargetId() = default;

    template <class Method>
    TargetId(const void* object, Method method) : object_(object) {
        static_assert(sizeof method <= sizeof method_);
        std::memcpy(method_.data(), &method, sizeof method);
    }

    bool operator==(const TargetId&) const = default;

private:
    const void* object_ = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> method_{};
};

/// An ordered list of functions that any thread may change. A list is swapped for a new one rather than
/// edited, so an invocation runs the targets that it found, whatever they add or remove meanwhile.
template <class Result, class... Arguments>
class Multicast {
public:
    using Function = std::function<Result(Arguments...)>;

    void Add(TargetId id, Function function) {
        const auto target = std::make_shared<const Target>(Target{id, std::move(function)});
        Change([&](Targets& targets) { targets.push_back(target); });
    }

    /// Removes the last occurrence, if there is one.
    void Remove(TargetId id) {
        Change([&](Targets& targets) {
            const auto last = std::find_if(targets.rbegin(), targets.rend(),
                                           [&](const auto& target) { return target->id == id; });
            if (last != targets.rend()) targets.erase(std::next(last).base());
        });
    }

    /// Calls every target and yields what the last one returned, or nothing if there is none.
    std::optional<Result> Invoke(Arguments... arguments) const {
        std::optional<Result> result;
        if (const auto targets = targets_.load()) {
            for (const auto& target : *targets) result = target->function(arguments...);
        }
        return result;
    }

private:
    struct Target {
        TargetId id;
        Function function;
    };
    using Targets = std::vector<std::shared_ptr<const Target>>;

    template <class Edit>
    void Change(Edit edit) {
        auto current = targets_.load();
        std::shared_ptr<Targets> next;
        do {
            next = current ? std::make_shared<Targets>(*current) : std::make_shared<Targets>();
            edit(*next);
        } while (!targets_.compare_exchange_weak(current, next));
    }

    std::atomic<std::shared_ptr<const Targets>> targets_;
};

}  // namespace Protocol
