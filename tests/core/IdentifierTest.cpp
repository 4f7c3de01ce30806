#include <future>
#include <set>

#include "core/identifiers/SnowflakeIdGenerator.h"
#include "core/identifiers/UidGen.h"
#include "support/core/CoreFixture.h"

namespace {

using testing::StrEq, testing::ThrowsMessage;
using namespace std::chrono_literals;
using GameLogic::SnowflakeIdGenerator;
using GameLogic::UidGen;
using IdentifierTest = CoreFixture;

TEST_F(IdentifierTest, ASnowflakeIsTimeDatacenterWorkerAndSequence) {
    clock.Set(Engine::Clock::TimePoint(1288834974657ms + 5ms));
    SnowflakeIdGenerator ids(3, 1);
    EXPECT_EQ(ids.NextId(), 5 << 22 | 0x23000);
    EXPECT_EQ(ids.NextId(), 5 << 22 | 0x23001);
    clock.Advance(1ms);
    EXPECT_EQ(ids.NextId(), 6 << 22 | 0x23000);

    clock.Advance(-3ms);
    EXPECT_THAT([&] { ids.NextId(); },
                ThrowsMessage<std::exception>(
                    StrEq("Clock moved backwards. Refusing to generate id for 3 milliseconds")));
    clock.Advance(3ms);
    EXPECT_EQ(ids.NextId(), 6 << 22 | 0x23001);
}

TEST_F(IdentifierTest, SnowflakeFieldsMustFit) {
    EXPECT_THAT([] { SnowflakeIdGenerator(-1, 32); },
                ThrowsMessage<std::exception>(StrEq("workerId can't be greater than 31 or less than 0")));
    EXPECT_THAT([] { SnowflakeIdGenerator(31, 32); },
                ThrowsMessage<std::exception>(StrEq("datacenterId can't be greater than 31 or less than 0")));
}

TEST_F(IdentifierTest, SnowflakesStayUniqueAcrossThreadsWhileTheClockStandsStill) {
    SnowflakeIdGenerator ids(1, 1);
    const auto drawMany = [&] {
        std::set<std::int64_t> drawn;
        for (int i = 0; i < 5000; ++i) drawn.insert(ids.NextId());
        return drawn;
    };
    auto other = std::async(std::launch::async, drawMany);
    auto all = drawMany();
    all.merge(other.get());
    EXPECT_EQ(all.size(), 10000);

    clock.Advance(1ms);
    EXPECT_GT(ids.NextId(), *all.rbegin());
}

TEST_F(IdentifierTest, ACounterWithAKeyOutlivesTheRun) {
    EXPECT_EQ(UidGen::Get("mail"), 1001);
    EXPECT_EQ(UidGen::Get("mail"), 1002);
    EXPECT_EQ(UidGen().Get(), 1001);
    Restart();
    EXPECT_EQ(UidGen::Get("mail"), 1003);
    EXPECT_EQ(UidGen::Get("gift"), 1001);
    EXPECT_EQ(UidGen().Get(), 1001);
}

}  // namespace
