/*
 * Moves between states along two tables of transitions, keyed by the state they leave. `Update`
 * first tries the forced ones, then updates the current state, and consults the automatic ones
 * only when that state reports that it has finished. Every switch goes through `Change`, which
 * calls `Exit`, replaces `current_` and calls `Enter`; `Interrupt` puts `Break` before that. A
 * first state has to be set with `SetCurState` before `Update` is called.
 */
#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/random/MathTools.h"
#include "world/ai/FSMState.h"

namespace ZelvoEngine::AI {

/// A way from one state to another.
template <class T>
struct Transition {
    std::shared_ptr<FSMState<T>> FromState;
    std::shared_ptr<FSMState<T>> ToState;
    std::function<bool()> Condition;  // may be empty
    float Weight = 0;
};

/// A finite state machine. A forced transition interrupts a state; an automatic one follows a finished state.
template <class T>
class StateMachine {
public:
    using State = std::shared_ptr<FSMState<T>>;
    using Transitions = std::vector<Transition<T>>;

    const State& currentState() const { return current_; }

    // Setting the current state again does nothing, not even a new `Enter`. Otherwise the old
    // state, if there is one, gets `Break` and `Exit` as in a forced transition.
    void SetCurState(const State& state) {
        if (state != current_) Interrupt(Checked(state));
    }

    void AddAutoTransition(const State& from, const State& to, std::function<bool()> condition = {},
                           float weight = 0) {
        Add(automatic_, {Checked(from), Checked(to), std::move(condition), weight});
    }

    void AddForceTransition(const State& from, const State& to, std::function<bool()> condition) {
        if (!condition) throw std::invalid_argument("强制转换必须有条件");
        Add(forced_, {Checked(from), Checked(to), std::move(condition)});
    }

    void Update() {
        // `Update` then goes on with the state just entered, in the same call.
        if (const auto forced = FirstThatHolds(forced_)) Interrupt(forced->ToState);
        if (!Checked(current_)->Update()) return;

        // A finished state without automatic transitions starts over: it is left and entered
        // again.
        if (!automatic_.contains(current_)) return Change(current_);
        // With `ConditionOrWait` and no condition that holds, the state stays current and is
        // updated again next time, although it has finished.
        if (const auto next = ChooseTransition(automatic_.at(current_))) Change(next->ToState);
    }

    static Transition<T> GetRandomTransitionByWeight(const Transitions& target) {
        std::vector<std::pair<Transition<T>, float>> weighted;
        for (const auto& transition : target) weighted.emplace_back(transition, transition.Weight);
        return MathTools::GetRandomIndex(weighted);
    }

    /// The first automatic transition of the current state whose condition holds.
    std::optional<Transition<T>> TryGetTransitionByCondition() const { return FirstThatHolds(automatic_); }

    std::string ToString() const {
        if (!current_) return "当前状态:\n";
        const auto& state = *current_;
        return fmt::format("当前状态:{}\n{}\n", Engine::FullTypeName(typeid(state)), state.ToString());
    }

private:
    using Table = std::map<State, Transitions>;

    // Returns a copy, which keeps the state alive while its hook replaces it.
    static State Checked(State state) {
        if (!state) throw std::logic_error("状态不能为空");
        return state;
    }

    static void Add(Table& table, const Transition<T>& transition) {
        table[transition.FromState].push_back(transition);
    }

    std::optional<Transition<T>> FirstThatHolds(const Table& table) const {
        const auto entry = table.find(current_);
        if (entry == table.end()) return std::nullopt;
        // Iterates over a copy, so a condition may add transitions to the machine while it is
        // being asked.
        for (const auto& transition : Transitions(entry->second)) {
            // A transition without a condition is passed over here; it can be taken only by order
            // or at random.
            if (transition.Condition && transition.Condition()) return transition;
        }
        return std::nullopt;
    }

    std::optional<Transition<T>> ChooseTransition(const Transitions& transitions) const {
        const auto type = current_->autoTransitionType();
        switch (type) {
            // `front` is valid because `Add` creates an entry only together with its first
            // transition.
            case AutoTransitionType::First: return transitions.front();
            case AutoTransitionType::Random: return GetRandomTransitionByWeight(transitions);
            case AutoTransitionType::ConditionOrRandom:
                if (auto holding = TryGetTransitionByCondition()) return holding;
                return GetRandomTransitionByWeight(transitions);
            case AutoTransitionType::ConditionOrWait: return TryGetTransitionByCondition();
        }
        throw std::logic_error(fmt::format("未处理的转换类型:{}", static_cast<int>(type)));
    }

    void Interrupt(State next) {
        if (const auto state = current_) state->Break();
        Change(std::move(next));
    }

    void Change(State next) {
        if (const auto state = current_) state->Exit();
        // During `Exit` the old state is still current, during `Enter` the new one. `next` is a
        // copy, so the state outlives an `Enter` that switches again.
        current_ = next;
        next->Enter();
    }

    Table forced_;
    Table automatic_;
    State current_;
};

}  // namespace ZelvoEngine::AI
