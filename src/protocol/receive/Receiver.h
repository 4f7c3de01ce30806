#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "protocol/receive/CallbackTable.h"

namespace Protocol {

/// The message class that a callback takes, read from its parameter.
template <class F>
struct Received : Received<decltype(&F::operator())> {};
template <class R, class T>
struct Received<R (*)(T)> {
    using type = std::remove_cvref_t<T>;
};
template <class R, class T>
struct Received<R (*)(std::shared_ptr<const T>)> : Received<R (*)(T)> {};
template <class R, class T>
struct Received<R (*)(const std::shared_ptr<const T>&)> : Received<R (*)(T)> {};
template <class R, class Class, class T>
struct Received<R (Class::*)(T)> : Received<R (*)(T)> {};
template <class R, class Class, class T>
struct Received<R (Class::*)(T) const> : Received<R (*)(T)> {};

/// Typed registration on a callback table. The code may be left out, as the message class implies it:
///
///     Regist(this, &SkillPage::McCsUpSkillLevel);
///     Regist([](const SYNC_ADD_ITEM& sync) { ... });
///     Regist<SYNC_ADD_ITEM>(MC_SYNC_ADD_ITEM, [](const auto& sync) { ... });
///
/// A callback takes `const T&`, or `std::shared_ptr<const T>` to keep the message without copying it.
/// Each form returns the action that removes this one registration.
template <class Code>
class Receiver : public CallbackTable {
public:
    template <class T = void, class F>
    Action Regist(Code opcode, F action) {
        return Add(opcode, Wrap<MessageOf<T, F>>(std::move(action)));
    }

    template <class T = void, class F>
    Action Regist(F action) {
        constexpr const MessageOf<T, F>* tag = nullptr;
        return Regist<T>(ReplyCode(tag), std::move(action));
    }

    template <class Owner, class Class, class T>
    Action Regist(Code opcode, Owner* owner, void (Class::*method)(T)) {
        return Regist(opcode, [owner, method](T message) { (owner->*method)(std::move(message)); });
    }

    template <class Owner, class Class, class T>
    Action Regist(Owner* owner, void (Class::*method)(T)) {
        return Regist([owner, method](T message) { (owner->*method)(std::move(message)); });
    }

protected:
    using CallbackTable::CallbackTable;

private:
    /// `T` if the caller named it, else what `F` takes.
    template <class T, class F>
    using MessageOf =
        typename std::conditional_t<std::is_void_v<T>, Received<F>, std::type_identity<T>>::type;

    template <class T, class F>
    static Callback Wrap(F action) {
        return [action = std::move(action)](const std::shared_ptr<const Message>& message) mutable {
            if constexpr (std::is_invocable_v<F&, const T&>) {
                Expect(message.get(), *T::descriptor());
                action(static_cast<const T&>(*message));
            } else {
                if (message) Expect(message.get(), *T::descriptor());
                action(std::static_pointer_cast<const T>(message));
            }
        };
    }
};

}  // namespace Protocol
