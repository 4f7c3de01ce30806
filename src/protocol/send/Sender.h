#pragma once

#include "protocol/codes/CodeTable.h"

namespace Protocol {

/// What carries the requests of one protocol to its server.
template <class Code>
class ISend {
public:
    virtual ~ISend() = default;

    /// `message` may be null.
    virtual void Send(Code opcode, const Message* message) = 0;
};

/// The base of the typed senders, which spare their callers the codes. It does not own its transport.
template <class Code>
class Sender {
public:
    explicit Sender(ISend<Code>& send) : send_(send) {}

    /// Sends any request under its own code.
    template <class T>
    void Request(const T& req) const {
        send_.Send(RequestCode(&req), &req);
    }

protected:
    ISend<Code>& send_;
};

}  // namespace Protocol

/// The send method of one code, with and without a request.
#define PROTOCOL_SEND_METHOD(schema, name)                \
    void name(const schema::CS_##name##_REQ& req) const { \
        send_.Send(schema::MC_CS_##name, &req);           \
    }                                                     \
    void name() const {                                   \
        send_.Send(schema::MC_CS_##name, nullptr);        \
    }
