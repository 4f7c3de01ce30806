#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "protocol/codes/CodeTable.h"

namespace Protocol {

/// The callbacks that wait for the responses and pushes of one protocol, by code. Main thread only.
class CallbackTable {
public:
    CallbackTable(const CallbackTable&) = delete;
    CallbackTable& operator=(const CallbackTable&) = delete;

    /// Decodes a message and hands it to the callbacks that its code had when the call began, oldest first.
    /// A failure, of the decoder or of a callback, ends the delivery and reaches the caller.
    void OnReceive(std::int32_t code, std::string_view message);

protected:
    /// The message is null when its code is not in the protocol.
    using Callback = std::function<void(const std::shared_ptr<const Message>&)>;
    using LogLine = void (*)(std::string_view);

    CallbackTable(const CodeTable& codes, LogLine info, LogLine error);
    ~CallbackTable();

    /// Returns the remover, which may run any number of times, even after the table is gone.
    Action Add(std::int32_t code, Callback callback);

    /// Throws unless there is a message and it has the expected class.
    static void Expect(const Message* message, const google::protobuf::Descriptor& expected);

    Action beforeEachCallback_;

private:
    using Entry = std::vector<std::shared_ptr<const Callback>>;

    const CodeTable& codes_;
    LogLine info_;
    LogLine error_;
    std::map<std::int32_t, std::shared_ptr<Entry>> opcode2Func_;
};

}  // namespace Protocol
