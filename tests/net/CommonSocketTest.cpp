/*
 * Drives CommonSocket without a network, through a fake socket whose results each test scripts.
 * The fixture binds the fake, starts receiving and records what reaches the owner: received sizes,
 * error calls and console lines. Incoming data is played by Arrive, which fills the read script
 * and fires the stored readable callback; outgoing data is judged by the bytes the fake accepted.
 * The tests cover chunking, partial writes, sends from another thread, failing callbacks, closing
 * and errors.
 */
#include "net/socket/CommonSocket.h"

#include <deque>
#include <thread>

#include "net/socket/SyncThread.h"
#include "support/engine/EngineFixture.h"
#include "support/protocol/ConsoleLines.h"

namespace {

using namespace ZelvoEngine_Chat::Net;
using testing::ElementsAre;

/// What a socket does, as the test dictates it.
struct Wire {
    std::deque<Tcp::Transfer> reads;   ///< would block once used up
    std::deque<Tcp::Transfer> writes;  ///< takes everything once used up
    std::vector<std::size_t> offered;
    std::string written;
    Action whenReadable;
    Action whenWritable;
};

// Holds the Wire by reference, so a test can replace the script or the whole Wire after the socket
// has been bound.
class FakeSocket : public Tcp::Socket {
public:
    explicit FakeSocket(Wire& wire) : wire_(wire) {}

    // Only a count is reported and the buffer is left unfilled, so tests compare sizes, not
    // received text.
    Tcp::Transfer Read(std::span<char>) override { return Next(wire_.reads, {.wouldBlock = true}); }
    Tcp::Transfer Write(std::string_view bytes) override {
        const auto transfer = Next(wire_.writes, {.count = bytes.size()});
        wire_.offered.push_back(bytes.size());
        // A scripted count below the offered size keeps just that prefix, which is how a partial
        // write is played.
        wire_.written += bytes.substr(0, transfer.count);
        return transfer;
    }
    void WhenReadable(Action action) override { wire_.whenReadable = std::move(action); }
    void WhenWritable(Action action) override { wire_.whenWritable = std::move(action); }
    void SetNoDelay() override {}
    Tcp::EndPoint RemoteAddress() const override { return {}; }

private:
    // The argument passed as next is the fallback for an empty script; otherwise the front entry
    // replaces it and is used up.
    static Tcp::Transfer Next(std::deque<Tcp::Transfer>& script, Tcp::Transfer next) {
        if (script.empty()) return next;
        next = script.front();
        script.pop_front();
        return next;
    }

    Wire& wire_;
};

class CommonSocketTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SyncThreadMono::Init();
        socket->Bind(std::make_unique<FakeSocket>(wire), {
                                                             .onError = [this] { ++errors; },
                                                             .onReceive =
                                                                 [this](std::string_view bytes) {
                                                                     // The size is recorded before the throw, so a
                                                                     // 13-byte read still appears in received.
                                                                     received.push_back(bytes.size());
                                                                     if (bytes.size() == 13)
                                                                         throw std::runtime_error("unlucky");
                                                                 },
                                                             .getConnect = [this] { return isConnected; },
                                                         });
        socket->StartRecv();
    }

    void Arrive(std::deque<Tcp::Transfer> reads) {
        wire.reads = std::move(reads);
        // The callback is taken out before it runs, so one registered during the call stays in
        // place for the next Arrive.
        std::exchange(wire.whenReadable, {})();
    }

    ConsoleLines console;
    Wire wire;
    std::shared_ptr<CommonSocket> socket = std::make_shared<CommonSocket>();
    std::vector<std::size_t> received;
    bool isConnected = true;
    int errors = 0;
};

TEST_F(CommonSocketTest, SendsInChunksAndContinuesAPartialWrite) {
    socket->send(std::string(2500, 'a'));
    // 2500 bytes are offered as 1024 + 1024 + 452.
    EXPECT_THAT(wire.offered, ElementsAre(1024, 1024, 452));

    // Assigning a new Wire also clears offered, written and both callbacks. Three bytes of "hello"
    // are then taken and the next write blocks, so "lo" has to wait with " world" behind it until
    // whenWritable runs.
    wire = {.writes = {{.count = 3}, {.wouldBlock = true}}};
    socket->send("hello");
    socket->send(" world");
    EXPECT_EQ(wire.written, "hel");
    wire.whenWritable();
    EXPECT_EQ(wire.written, "hello world");
}

TEST_F(CommonSocketTest, BytesWaitWhileTheOwnerReportsNoLink) {
    isConnected = false;
    socket->send("early");
    EXPECT_EQ(wire.written, "");
    EXPECT_THAT(console.errors, ElementsAre("当前还未连接"));

    isConnected = true;
    // The bytes refused earlier were kept, and this send takes them along in front of its own.
    socket->send(" late");
    EXPECT_EQ(wire.written, "early late");
}

TEST_F(CommonSocketTest, ASendFromAnotherThreadLeavesInTheNextFrameIfTheSocketStillLives) {
    // The thread has ended before the check, so nothing but the next frame can account for the
    // write.
    std::jthread([&] { socket->send("a"); }).join();
    EXPECT_EQ(wire.written, "");
    RunFrame();
    EXPECT_EQ(wire.written, "a");

    std::jthread([&] { socket->send("b"); }).join();
    // The queued send of "b" must neither write nor touch the destroyed socket when the frame
    // runs.
    socket.reset();
    RunFrame();
    EXPECT_EQ(wire.written, "a");
}

TEST_F(CommonSocketTest, ReceivingOutlastsAFailingOwnerAndEndsQuietlyWhenThePeerCloses) {
    // The throw on 13 does not stop the read of 2. The emptied script then reports that it would
    // block, which registers the callback the second Arrive needs; a count of 0 ends receiving.
    Arrive({{.count = 13}, {.count = 2}});
    Arrive({{.count = 5}, {.count = 0}});
    EXPECT_THAT(received, ElementsAre(13, 2, 5));
    EXPECT_THAT(console.errors, ElementsAre("unlucky"));
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(wire.whenReadable);
}

TEST_F(CommonSocketTest, AFloodIsTakenInTurns) {
    Arrive(std::deque<Tcp::Transfer>(10'000, {.count = 1024}));
    // One callback must leave part of the 10,000 reads for later and register itself again, or a
    // busy peer would hold up the frame.
    EXPECT_FALSE(wire.reads.empty());
    EXPECT_TRUE(wire.whenReadable);
}

TEST_F(CommonSocketTest, ErrorsAreLoggedAndReachTheOwner) {
    const auto reset = std::make_error_code(std::errc::connection_reset);
    Arrive({{.error = reset}});
    wire.writes = {{.error = reset}, {.count = 0}};
    socket->send("a");
    socket->send("b");
    // One failed read and two failed writes. A write of 0 bytes counts as an error too, though its
    // error code reads "Success".
    EXPECT_EQ(errors, 3);
    EXPECT_THAT(console.errors,
                ElementsAre("处理消息时 发生错误:" + reset.message(), "HandleSend Error:" + reset.message(),
                            "HandleSend Error:Success"));
}

}  // namespace
