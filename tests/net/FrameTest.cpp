/*
 * Checks how messages are packed into length-prefixed frames and recovered from a byte stream.
 * Feed appends bytes to a MessageContext and collects each frame it reports, so a test can cut,
 * corrupt or join packed messages at will. The context keeps incomplete bytes between calls, which
 * is why tests also look at its remaining length. The last test repeats the length check with the
 * engine's own classes, which report to a different log.
 */
#include <gmock/gmock.h>

#include <random>

#include "net/frame/OnlineFrames.h"
#include "net/listener/EngineFrames.h"
#include "support/engine/LogCapture.h"
#include "support/protocol/ConsoleLines.h"
#include "support/protocol/Hex.h"

namespace {

using namespace ZelvoEngine_Chat::Net;
using Framing::ByteQueue;
using Status = Framing::Unpacked::Status;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class FrameTest : public testing::Test {
protected:
    void Feed(std::string_view bytes) {
        context.AddRange(bytes);
        context.GetMessage(NetConst::MessageMaxLength, [&](auto code, auto payload, bool isError) {
            // The frame is recorded before the throw below, and a bad one is stored under a marker
            // in place of its payload.
            frames.emplace_back(code, isError ? "<bad>" : payload);
            if (payload == "boom") throw std::runtime_error("exploded");
        });
    }

    ConsoleLines console;
    MessageContext context;
    std::vector<std::pair<std::int32_t, std::string>> frames;
};

TEST_F(FrameTest, TheThreeFormsAreLittleEndianAndReadBack) {
    const auto bare = PackTools::PackMessage("ab");
    const auto coded = PackTools::PackMessage(-1002, "ab");
    const auto twice = PackTools::PackMessage(1, 0x01020304, "ab");
    // The length counts the bytes after itself: 2 for the bare payload, 4 + 2 = 6 with one code
    // and 8 + 2 = 10 with two. The code -1002 is 0xFFFFFC16, hence 16 FC FF FF.
    EXPECT_EQ(bare, Hex("02 00 00 00 61 62"));
    EXPECT_EQ(coded, Hex("06 00 00 00 16 FC FF FF 61 62"));
    EXPECT_EQ(twice, Hex("0A 00 00 00 01 00 00 00 04 03 02 01 61 62"));

    ByteQueue stream;
    stream.Append(bare + coded + twice);
    // The limit applies to the payload without its codes: two bytes fail at 1 and pass at 2. A
    // rejected frame stays in the queue, so the next call can read it with a larger limit.
    EXPECT_EQ(PackTools::UnpackMessage<0>(stream, 1).status, Status::BadLength);
    EXPECT_EQ(PackTools::UnpackMessage<0>(stream, 2).payload, "ab");
    EXPECT_EQ(PackTools::UnpackMessage(stream, 2).words[0], -1002);
    EXPECT_EQ(PackTools::UnpackMessage<2>(stream, 1).status, Status::BadLength);
    EXPECT_THAT(PackTools::UnpackMessage<2>(stream, 2).words, ElementsAre(1, 0x01020304));
    EXPECT_TRUE(stream.IsEmpty());
    EXPECT_THAT(console.errors, ElementsAre("收到非法数据,数据长度超过指定长度:2", "收到非法数据:10"));
}

TEST_F(FrameTest, FramesSurviveBeingTornAnywhere) {
    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(7);
    decltype(frames) sent;
    std::string stream;
    for (int code = -50; code < 250; ++code) {
        // Codes divisible by 3 get an empty payload, the others 0 to 299 bytes.
        sent.emplace_back(code, std::string(code % 3 == 0 ? 0 : random() % 300, static_cast<char>(code)));
        stream += PackTools::PackMessage(code, sent.back().second);
    }

    // Pieces range from single bytes to stretches holding many frames. The same context serves the
    // four passes, so each must end with nothing buffered.
    for (const std::size_t largestPiece : {1, 7, 1024, 100'000}) {
        for (std::string_view rest = stream; !rest.empty();) {
            const auto piece = rest.substr(0, 1 + random() % largestPiece);
            Feed(piece);
            rest.remove_prefix(piece.size());
        }
        EXPECT_EQ(std::exchange(frames, {}), sent) << largestPiece;
        EXPECT_EQ(context.length(), 0u);
    }
}

TEST_F(FrameTest, ABadLengthIsReportedOnceAndStaysBuffered) {
    // A length of 3 is invalid because the code alone takes 4 bytes. The fields are signed and
    // little-endian: A1 FF 63 00 is 0x0063FFA1, or 6553505.
    const std::pair<const char*, const char*> cases[] = {
        {"00 00 00 00", "0"},           {"03 00 00 00", "3"},          {"FF FF FF FF", "-1"},
        {"00 00 00 80", "-2147483648"}, {"FF FF FF 7F", "2147483647"}, {"A1 FF 63 00", "6553505"}};
    for (const auto& [field, length] : cases) {
        // With "cod" just 7 bytes follow the good frame, and the bad length is not reported until
        // the eighth arrives.
        Feed(PackTools::PackMessage(5, "ok") + Hex(field) + "cod");
        EXPECT_THAT(frames, ElementsAre(Pair(5, "ok")));
        Feed("e");
        EXPECT_THAT(std::exchange(frames, {}), ElementsAre(Pair(5, "ok"), Pair(0, "<bad>")));
        EXPECT_THAT(std::exchange(console.errors, {}), ElementsAre(std::string("收到非法数据:") + length));
        // The 8 bad bytes remain in the context, so it has to be cleared before the next case.
        EXPECT_EQ(context.length(), 8u);
        context.Clear();
    }
}

TEST_F(FrameTest, TheLargestPayloadPassesAndOneByteMoreIsNotSent) {
    std::string payload(NetConst::MessageMaxLength, 'x');
    Feed(PackWithinLimit(1, payload));
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole payload.
    EXPECT_TRUE(frames.at(0).second == payload);

    payload += 'x';
    EXPECT_THAT([&] { PackWithinLimit(1, payload); },
                testing::ThrowsMessage<std::length_error>("消息长度超过规定长度"));
}

TEST_F(FrameTest, AFailingActionCostsOnlyItsOwnFrame) {
    Feed(PackTools::PackMessage(1, "boom") + PackTools::PackMessage(2, "after"));
    EXPECT_THAT(frames, ElementsAre(Pair(1, "boom"), Pair(2, "after")));
    EXPECT_THAT(console.errors, ElementsAre("exploded"));
}

TEST_F(FrameTest, TheEngineSideComplainsToTheProgramsLog) {
    LogCapture log;
    ZelvoEngine::MessageContext engineSide;
    engineSide.AddRange(ZelvoEngine::PackTools::PackMessage(1, std::string(65'536, 'x')));
    engineSide.GetMessage(ZelvoEngine::NetConst::MessageMaxLength,
                          [](auto, auto, bool isError) { EXPECT_TRUE(isError); });
    // 65,536 payload bytes plus the 4-byte code give 65540.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("收到非法数据:65540"));
    EXPECT_THAT(console.errors, IsEmpty());
}

}  // namespace
