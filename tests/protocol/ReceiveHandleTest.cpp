/*
 * Exercises the table that decodes a received message by its code and hands it to the registered
 * callbacks. Callbacks leave letters or numbers in a shared trace, so one string shows which of
 * them ran and in what order. Registering returns an action that undoes exactly that registration.
 * The tests pin down what happens when callbacks alter or destroy the table, throw, or cause
 * another delivery before the current one has ended.
 */
#include "protocol/receive/ReceiveHandle.h"

#include <gmock/gmock.h>

#include "protocol/MessageHandle.h"
#include "protocol/codes/ShortNames.h"
#include "protocol/receive/OnlineReceiveHandle.h"
#include "protocol/send/SendHandler.h"
#include "support/engine/LogCapture.h"
#include "support/protocol/ConsoleLines.h"
#include "support/protocol/Hex.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ReceiveHandleTest : public ::testing::Test {
public:
    // Appends without clearing, so nested deliveries show up in the order in which they reach this
    // callback.
    void McCsRegist(const CS_REGIST_RSP& rsp) { trace += std::to_string(rsp.ret()); }

protected:
    // The returned action may be dropped: the registration stays until the action is called.
    Action Note(char letter) {
        return table->Regist([this, letter](const CS_REGIST_RSP&) { trace += letter; });
    }

    /// What the callbacks noted of one message.
    std::string Deliver(const std::string& bytes = "") {
        // Cleared before the delivery, not after it, so a test can still read the trace when
        // OnReceive throws.
        trace.clear();
        table->OnReceive(MC_CS_REGIST, bytes);
        return trace;
    }

    LogCapture log;
    std::unique_ptr<ReceiveHandle> table = std::make_unique<ReceiveHandle>();
    std::string trace;
};

TEST_F(ReceiveHandleTest, AllFormsOfCallbackShareOneMessageInOrder) {
    std::shared_ptr<const CS_REGIST_RSP> kept;
    // Has to be registered first, because the third callback compares its message's address with
    // the pointer kept here.
    table->Regist([&](std::shared_ptr<const CS_REGIST_RSP> rsp) { kept = std::move(rsp); });
    table->Regist(this, &ReceiveHandleTest::McCsRegist);
    table->Regist<CS_REGIST_RSP>([&](const auto& rsp) { trace += &rsp == kept.get() ? " same " : " copy "; });
    table->Regist(MC_CS_REGIST, this, &ReceiveHandleTest::McCsRegist);

    // The field is zigzag encoded, so the wire value 3 means -2.
    EXPECT_EQ(Deliver(Hex("08 03")), "-2 same -2");
    // The message outlives its delivery for as long as a callback's shared pointer holds it.
    EXPECT_EQ(kept->ret(), -2);
    EXPECT_EQ(Deliver(), "0 same 0");
}

TEST_F(ReceiveHandleTest, ARemoverTakesAwayItsOwnRegistrationOnce) {
    const auto first = Note('a');
    const auto second = Note('b');
    const auto third = Note('a');
    first();
    // The second call must do nothing. In particular it must not take the third registration,
    // which notes the same letter.
    first();
    EXPECT_EQ(Deliver(), "ba");

    second();
    third();
    EXPECT_EQ(Deliver(), "");
    // A code whose callbacks have been removed again is passed over silently, unlike a code that
    // never had one.
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    const auto late = Note('c');
    table.reset();
    // An action may outlive its table and then has no effect.
    late();
}

TEST_F(ReceiveHandleTest, ChangesDuringADeliveryCountFromTheNextMessage) {
    Action removeSelf, removeLater;
    // The name is too long for the usual in-place storage of a string, so its characters sit on
    // the heap. Reading it after removeSelf shows that the running callback is kept alive until it
    // returns.
    removeSelf = table->Regist([&, name = std::string(64, 'x')](const CS_REGIST_RSP&) {
        removeSelf();
        removeLater();
        Note('c');
        trace += name.back();
    });
    removeLater = Note('b');

    // The callbacks of a message are settled when its delivery starts: b still runs though it was
    // just removed, and c waits for the next message.
    EXPECT_EQ(Deliver(), "xb");
    EXPECT_EQ(Deliver(), "c");
}

TEST_F(ReceiveHandleTest, ACallbackMayDestroyTheTable) {
    table->Regist([&](const CS_REGIST_RSP&) { table.reset(); });
    Note('a');
    // The second callback runs after the table is gone, so the delivery must not lean on the
    // table's own members.
    EXPECT_EQ(Deliver(), "a");
}

TEST_F(ReceiveHandleTest, FailuresEndTheDeliveryAndReachTheCaller) {
    Note('a');
    // A tag with no value behind it. Decoding comes before the first callback, hence the empty
    // trace.
    EXPECT_THROW(Deliver(Hex("08")), Protocol::DecodeError);
    EXPECT_EQ(trace, "");

    const auto removeMisfit = table->Regist(MC_CS_REGIST, [](const CS_LOGIN_RSP&) {});
    Note('b');
    // The misfit throws only when its turn comes: a has run by then, and b is not reached.
    EXPECT_THROW(Deliver(), std::invalid_argument);
    EXPECT_EQ(trace, "a");

    removeMisfit();
    EXPECT_EQ(Deliver(), "ab");
}

TEST_F(ReceiveHandleTest, UnknownAndUnwantedCodesAreLogged) {
    // A code without a known message gives an info line and an error line; a known code without a
    // callback gives only the error.
    table->OnReceive(3, "anything");
    table->OnReceive(MC_SYNC_ADD_ITEM, "");
    EXPECT_THAT(log.TakeInfos(), ElementsAre("未解析的协议:3"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("客户端没有处理该消息的逻辑:3", "客户端没有处理该消息的逻辑:McSyncAddItem"));

    const auto unknown = static_cast<MESSAGE_CODE>(3);
    // With no message type to decode, a callback taking a shared pointer gets null. One taking a
    // reference cannot be given that, so its turn ends in an exception.
    table->Regist(unknown, [&](std::shared_ptr<const CS_LOGIN_RSP> rsp) { trace = rsp ? "some" : "none"; });
    table->Regist(unknown, this, &ReceiveHandleTest::McCsRegist);
    EXPECT_THROW(table->OnReceive(unknown, ""), std::invalid_argument);
    EXPECT_EQ(trace, "none");
}

TEST_F(ReceiveHandleTest, ARequestSentByACallbackIsServedInsideTheOuterOne) {
    struct Loopback : ISend {
        // Answers within the call itself, so the response is delivered before Send returns.
        void Send(MESSAGE_CODE opcode, const Protocol::Message* message) override {
            const auto response = MessageHandle::Handle(opcode, Protocol::Encode(message));
            receiver->OnReceive(opcode, Protocol::Encode(response.get()));
        }
        ReceiveHandle* receiver = nullptr;
    } loopback;
    loopback.receiver = table.get();
    const SendHandler send(loopback);

    const MessageHandle handle;
    MessageHandle::REGIST().Add([](const CS_REGIST_REQ& req) {
        CS_REGIST_RSP rsp;
        rsp.set_ret(static_cast<int>(req.name().size()));
        return rsp;
    });
    table->Regist([&](const CS_REGIST_RSP& rsp) {
        // Ends the recursion: the name "abc" gives 3 and sends an empty request, whose answer 0
        // sends nothing more.
        if (rsp.ret() != 0) send.REGIST();
    });
    table->Regist(this, &ReceiveHandleTest::McCsRegist);

    CS_REGIST_REQ req;
    req.set_name("abc");
    send.REGIST(req);
    // The inner answer reaches McCsRegist first, while the outer delivery is still in its first
    // callback; the outer 3 follows.
    EXPECT_EQ(trace, "03");
}

TEST_F(ReceiveHandleTest, TheOnlineTableClosesTheOverlayBeforeEachCallbackAndLogsToItsConsole) {
    ConsoleLines console;
    ZelvoEngine_Chat::ReceiveHandle online;
    online.SetCloseWaitOverlay([&] { trace += '|'; });
    online.Regist([&](const GameProtocol2::CS_CHAT_RSP&) { trace += 'a'; });
    online.Regist([&](const GameProtocol2::CS_CHAT_RSP&) { trace += 'b'; });

    online.OnReceive(GameProtocol2::MC_CS_CHAT, "");
    online.OnReceive(8, "");
    // Code 8 has no callback and so leaves no further bar in the trace.
    EXPECT_EQ(trace, "|a|b");
    EXPECT_THAT(console.infos, ElementsAre("未解析的协议:8"));
    EXPECT_THAT(console.errors, ElementsAre("客户端没有处理该消息的逻辑:8"));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
