#include "core/events/EventSystem.h"

#include <gtest/gtest.h>

namespace {

using ZelvoGame::EventHandler;
using ZelvoGame::EventSystem;

class EventSystemTest : public testing::Test {
protected:
    EventHandler<> Writes(char letter) {
        return [this, letter] { trace += letter; };
    }

    std::string Raise(int code) {
        trace.clear();
        EventSystem::CallEvent(code);
        return trace;
    }

    std::optional<EventSystem> events{std::in_place};
    std::string trace;
};

TEST_F(EventSystemTest, ARemoverTakesOutTheLastEqualHandler) {
    const auto h = Writes('h');
    const auto removeFirst = EventSystem::RegistEvent(1, h);
    EventSystem::RegistEvent(1, Writes('g'));
    EventSystem::RegistEvent(1, h);
    EXPECT_EQ(Raise(1), "hgh");
    EXPECT_EQ(Raise(2), "");

    removeFirst();
    EXPECT_EQ(Raise(1), "hg");
    EventSystem::RemoveEvent(1, h);
    removeFirst();
    EXPECT_EQ(Raise(1), "g");
    EXPECT_THROW(EventSystem::RemoveEvent(2, h), std::out_of_range);

    events.reset();
    removeFirst();
}

TEST_F(EventSystemTest, ChangesDuringARaiseCountFromTheNextOne) {
    Action removeSelf;
    Action removeLater;
    removeSelf = EventSystem::RegistEvent(1, [&] {
        removeSelf();
        removeLater();
        EventSystem::RegistEvent(1, Writes('n'));
    });
    removeLater = EventSystem::RegistEvent(1, Writes('g'));
    EXPECT_EQ(Raise(1), "g");
    EXPECT_EQ(Raise(1), "n");
}

TEST_F(EventSystemTest, AFailureEndsTheRaise) {
    EventSystem::RegistEvent(1, [] { throw std::runtime_error("broken"); });
    EventSystem::RegistEvent(1, Writes('g'));
    EXPECT_THROW(Raise(1), std::runtime_error);
    EXPECT_EQ(trace, "");
}

TEST_F(EventSystemTest, EachListOfArgumentTypesHasItsOwnBus) {
    enum class Code { Greet = 1 };
    EventSystem::Typed<char>().RegistEvent(Code::Greet, [&](char letter) { trace += letter; });
    EventSystem::Typed<int, char>().RegistEvent(1,
                                                [&](int count, char letter) { trace.append(count, letter); });
    EXPECT_EQ(Raise(1), "");

    EventSystem::Typed<char>().CallEvent(1, 'a');
    EventSystem::Typed<int, char>().CallEvent(1, 2, 'b');
    EXPECT_EQ(trace, "abb");
}

}  // namespace
