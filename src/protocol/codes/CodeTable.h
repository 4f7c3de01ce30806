#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "protocol/Message.h"

namespace Protocol {

/// A message code and what travels under it.
struct Route {
    /// Yields the empty message of a class, which knows its descriptor and makes others of its kind.
    using Prototype = const Message& (*)();

    std::int32_t code;
    std::string_view name;  ///< "UP_LEVEL" for a request, "SYNC_ADD_ITEM" for a push
    Prototype request;      ///< null for a push
    Prototype reply;        ///< the response or the push

    bool IsPush() const { return request == nullptr; }
};

/// The routes of one protocol, for code that meets its messages at run time. The look-ups may yield null.
class CodeTable {
public:
    constexpr explicit CodeTable(std::span<const Route> routes) : routes_(routes) {}

    std::span<const Route> Routes() const { return routes_; }
    const Route* Find(std::int32_t code) const;
    const Route* Find(std::string_view name) const;
    const Route* FindPush(const Message& push) const;

    /// A code as the log writes it: "McCsUpLevel", or the number if it is none of this protocol's.
    std::string CodeText(std::int32_t code) const;

private:
    std::span<const Route> routes_;
};

template <class T>
const Message& PrototypeOf() {
    return T::default_instance();
}

/// The code of a request, a response or a push.
template <class T>
constexpr auto CodeOf = [] {
    constexpr const T* tag = nullptr;
    if constexpr (requires { RequestCode(tag); }) {
        return RequestCode(tag);
    } else {
        return ReplyCode(tag);
    }
}();

template <class Request>
using ResponseOf = decltype(ResponseTo(std::declval<Request>()));

}  // namespace Protocol

// What each line of a code list turns into, inside the namespace of its schema.

#define PROTOCOL_DECLARE_REQUEST(name)                           \
    constexpr MESSAGE_CODE RequestCode(const CS_##name##_REQ*) { \
        return MC_CS_##name;                                     \
    }                                                            \
    constexpr MESSAGE_CODE ReplyCode(const CS_##name##_RSP*) {   \
        return MC_CS_##name;                                     \
    }                                                            \
    CS_##name##_RSP ResponseTo(const CS_##name##_REQ&);
#define PROTOCOL_DECLARE_PUSH(name)                 \
    constexpr MESSAGE_CODE ReplyCode(const name*) { \
        return MC_##name;                           \
    }

#define PROTOCOL_REQUEST_ROUTE(name) \
    {MC_CS_##name, #name, Protocol::PrototypeOf<CS_##name##_REQ>, Protocol::PrototypeOf<CS_##name##_RSP>},
#define PROTOCOL_PUSH_ROUTE(name) {MC_##name, #name, nullptr, Protocol::PrototypeOf<name>},
