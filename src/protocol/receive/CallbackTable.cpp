/*
 * Routes a received code to its callbacks: the code picks the class to decode into, then the list
 * registered under that code receives the one shared message. Lists and callbacks sit behind
 * shared pointers, so that removers can refer to them weakly.
 */
#include "protocol/receive/CallbackTable.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Protocol {

CallbackTable::CallbackTable(const CodeTable& codes, LogLine info, LogLine error)
    : codes_(codes), info_(info), error_(error) {}

CallbackTable::~CallbackTable() = default;

void CallbackTable::OnReceive(std::int32_t code, std::string_view message) {
    std::shared_ptr<const Message> decoded;
    if (const Route* route = codes_.Find(code)) {
        decoded = Decode(route->reply(), message);
    } else {
        info_("未解析的协议:" + codes_.CodeText(code));
    }

    // A code outside the protocol still gets here, and its callbacks receive null. Removal leaves
    // an empty list behind, so the error appears only for a code that never had a registration.
    const auto entry = opcode2Func_.find(code);
    if (entry == opcode2Func_.end()) {
        error_("客户端没有处理该消息的逻辑:" + codes_.CodeText(code));
        return;
    }

    // Copies, since a callback may register, remove, or even destroy the table.
    const Entry callbacks = *entry->second;
    const Action before = beforeEachCallback_;
    // The copied list shares ownership, so a callback removed by an earlier one still runs in this
    // delivery.
    for (const auto& callback : callbacks) {
        if (before) before();
        (*callback)(decoded);
    }
}

Action CallbackTable::Add(std::int32_t code, Callback callback) {
    auto& entry = opcode2Func_[code];
    if (!entry) entry = std::make_shared<Entry>();
    entry->push_back(std::make_shared<const Callback>(std::move(callback)));

    // With only weak references captured, the remover does nothing once the table is gone. It
    // erases by pointer, so a second registration of the same function stays.
    return [weakEntry = std::weak_ptr(entry), weakCallback = std::weak_ptr(entry->back())] {
        const auto callbacks = weakEntry.lock();
        const auto registered = weakCallback.lock();
        if (callbacks && registered) std::erase(*callbacks, registered);
    };
}

void CallbackTable::Expect(const Message* message, const google::protobuf::Descriptor& expected) {
    if (message && message->GetDescriptor() == &expected) return;
    throw std::invalid_argument(fmt::format("A callback for {} was given {}", expected.full_name(),
                                            message ? message->GetTypeName() : "no message"));
}

}  // namespace Protocol
