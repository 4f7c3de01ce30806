#include "platform/MainLoop.h"

#include <poll.h>
#include <unistd.h>

#include <fmt/format.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <thread>
#include <vector>

#include "DefaultQuitSignals.h"
#include "TemplateFixture.h"
#include "engine/scene/Time.h"
#include "platform/Window.h"
#include "support/platform/StageFixture.h"

namespace {

/// Far less than the grace, and far more than the watch takes to look again.
constexpr auto HalfAGrace = std::chrono::milliseconds(Platform::QuitSignals::SaveGrace) / 2;

class MainLoopTest : public StageFixture {
    const DefaultQuitSignals quitByDefault_;
};
/// Shows a template of its own, whose signals the game hears.
class BoundedExitTest : public TemplateFixture {
    const DefaultQuitSignals quitByDefault_;
};

/// Changes the picture in every frame, as a battle does.
class Motion final : public Engine::Component {
public:
    explicit Motion(Action onFrame) : onFrame_(std::move(onFrame)) {}

private:
    void Update() override { onFrame_(); }

    Action onFrame_;
};

TEST_F(MainLoopTest, GoesOnWhileMinimisedAndEndsWhenTheWindowCloses) {
    // Long enough for the loop to fall to its resting pace.
    constexpr float closingTime = 2.5f;
    auto& window = stage().window();
    const auto player = Engine::GameObject::Create("Player")->AddComponent<Engine::Component>();
    player->Invoke([&] { window.showMinimized(); }, 0);
    player->Invoke([&] { window.close(); }, closingTime);

    Platform::QuitSignals quitSignals;
    Platform::RunMainLoop(stage(), quitSignals);

    EXPECT_GE(Engine::Time::Now(), closingTime - FrameTime);
}

TEST_F(MainLoopTest, MakesTheLastSaveOnAQuitSignalAndEnds) {
    // Only a fault waits this long; the window then closes, so that the test fails instead of hanging.
    constexpr float closingTime = 3;
    Platform::QuitSignals quitSignals;
    const auto player = Engine::GameObject::Create("Player")->AddComponent<Engine::Component>();
    player->Invoke([&] { quitSignals.Test_Send(SIGTERM); }, 0);
    player->Invoke([&] { stage().window().close(); }, closingTime);
    int saves = 0;

    Platform::RunMainLoop(stage(), quitSignals, [&] { ++saves; });

    EXPECT_EQ(saves, 1);
    EXPECT_LT(Engine::Time::Now(), closingTime);
}

TEST_F(MainLoopTest, ASecondQuitSignalWaitsForTheLastSaveThatTheLoopIsMakingAndDoesNotMakeItAgain) {
    using Clock = std::chrono::steady_clock;
    constexpr float closingTime = 8;
    std::atomic<int> endedBy = 0;
    std::atomic<int> savesBegun = 0;
    std::atomic<int> savesMade = 0;
    std::atomic<int> savesMadeAtTheEnd = -1;
    std::atomic<Clock::time_point> saved;
    std::atomic<Clock::time_point> ended;
    {
        // Its end waits for the watch.
        Platform::QuitSignals quitSignals([&](int number) {
            ended = Clock::now();
            savesMadeAtTheEnd = savesMade.load();
            endedBy = number;
        });
        const auto player = Engine::GameObject::Create("Player")->AddComponent<Engine::Component>();
        player->Invoke([&] { quitSignals.Test_Send(SIGTERM); }, 0);
        player->Invoke([&] { stage().window().close(); }, closingTime);

        Platform::RunMainLoop(stage(), quitSignals, [&] {
            ++savesBegun;
            quitSignals.Test_Send(SIGINT);
            // A disk slower than the watch once waited for the main thread. A watch that ends meanwhile ends
            // this wait too, as it would end the process.
            const auto until = Clock::now() + std::chrono::seconds(2);
            while (endedBy == 0 && Clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            saved = Clock::now();
            ++savesMade;
        });
    }

    EXPECT_EQ(endedBy, SIGINT);
    EXPECT_EQ(savesBegun, 1);
    EXPECT_EQ(savesMadeAtTheEnd, 1);
    // Once the save is made, the second signal ends the exit at once, without a grace.
    EXPECT_LT(ended.load() - saved.load(), HalfAGrace);
}

TEST_F(MainLoopTest,
       ALoopThatDoesNotAnswerHasAGraceAfterWhichTheWatchMakesTheLastSaveOnceAndEndsWithinTheBound) {
    using Clock = std::chrono::steady_clock;
    // A disk that takes this long to sync, and one that has nothing to write.
    for (const auto saveTime : {std::chrono::milliseconds(0), std::chrono::milliseconds(2000)}) {
        SCOPED_TRACE(saveTime.count());
        std::atomic<int> endedBy = 0;
        std::atomic<int> savesBegun = 0;
        std::atomic<int> savesEnded = 0;
        std::atomic<int> savesEndedAtTheEnd = -1;
        Clock::time_point signalled;
        std::atomic<Clock::time_point> ended;
        {
            Platform::QuitSignals quitSignals([&](int number) {
                ended = Clock::now();
                savesEndedAtTheEnd = savesEnded.load();
                endedBy = number;
            });
            // As on a display that has frozen: the main thread is stuck outside the game's code, and reads
            // nothing, until the watch has ended the exit. Then it takes the signal and comes to the last
            // save.
            QTimer::singleShot(0, &stage().window(), [&] {
                signalled = Clock::now();
                quitSignals.Test_Send(SIGTERM);
                const auto until = signalled + 3 * Platform::QuitSignals::ExitBound;
                while (endedBy == 0 && Clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
            // Only a fault waits this long; the window then closes, so that the test fails and does not hang.
            const auto player = Engine::GameObject::Create("Player")->AddComponent<Engine::Component>();
            player->Invoke([&] { stage().window().close(); }, 30);

            Platform::RunMainLoop(stage(), quitSignals, [&] {
                ++savesBegun;
                std::this_thread::sleep_for(saveTime);
                ++savesEnded;
            });
        }

        EXPECT_EQ(endedBy, SIGTERM);
        // Made by the watch, to its end, and not again when the loop came to it.
        EXPECT_EQ(savesEndedAtTheEnd, 1);
        EXPECT_EQ(savesBegun, 1);
        // The loop had its grace, and the exit, with the save, ended well within the bound.
        const auto exitTime = ended.load() - signalled;
        EXPECT_GE(exitTime, Platform::QuitSignals::SaveGrace);
        EXPECT_LT(exitTime, Platform::QuitSignals::ExitBound);
    }
}

TEST_F(MainLoopTest, AfterTheLoopsLastSaveAnExitThatHangsIsEndedAfterAGraceAndOneThatDoesNotEndsItself) {
    using Clock = std::chrono::steady_clock;
    // What a busy machine may add to an end that the watch times.
    constexpr auto late = std::chrono::milliseconds(250);
    struct Case {
        std::chrono::milliseconds saveTime;
        /// Whether what comes after the loop hangs, as windows torn down on a display that has frozen do.
        bool isHanging;
        /// Whether the window is closed first, and the signal comes as the loop ends, as at a logout.
        bool isClosedFirst;
    };
    for (const auto& [saveTime, isHanging, isClosedFirst] : {
             Case{std::chrono::milliseconds(0), true, false},
             Case{std::chrono::milliseconds(2000), true, false},
             Case{std::chrono::milliseconds(2000), false, false},
             // A save that ends near the bound leaves less than a grace after it.
             Case{std::chrono::milliseconds(4500), true, false},
             Case{std::chrono::milliseconds(0), true, true},
             Case{std::chrono::milliseconds(2000), true, true},
             Case{std::chrono::milliseconds(2000), false, true},
         }) {
        SCOPED_TRACE(fmt::format("{} ms, {}, {}", saveTime.count(), isHanging ? "hanging" : "not hanging",
                                 isClosedFirst ? "closed first" : "signalled"));
        std::atomic<int> endedBy = 0;
        std::atomic<Clock::time_point> ended;
        std::atomic<Clock::time_point> signalled;
        Clock::time_point saved;
        int saves = 0;
        {
            Platform::QuitSignals quitSignals([&](int number) {
                ended = Clock::now();
                endedBy = number;
            });
            const auto sendTheSignal = [&] {
                signalled = Clock::now();
                quitSignals.Test_Send(SIGTERM);
            };
            // The logout's signal, which comes while the loop ends.
            std::jthread logout;
            const auto player = Engine::GameObject::Create("Player")->AddComponent<Engine::Component>();
            player->Invoke(
                [&] {
                    if (!isClosedFirst) return sendTheSignal();
                    stage().window().close();
                    logout = std::jthread([&] {
                        std::this_thread::sleep_for(std::chrono::milliseconds(200));
                        sendTheSignal();
                    });
                },
                0);
            // Only a fault waits this long; the window then closes, so that the test fails and does not hang.
            player->Invoke([&] { stage().window().close(); }, 30);
            const auto save = [&] {
                std::this_thread::sleep_for(saveTime);
                saved = Clock::now();
                ++saves;
            };

            Platform::RunMainLoop(stage(), quitSignals, save);
            // As the store's end writes what no last save has, outside the game's turn.
            if (saves == 0) save();
            const auto until = Clock::now() + 3 * Platform::QuitSignals::ExitBound;
            while (isHanging && endedBy == 0 && Clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (logout.joinable()) logout.join();
        }

        // The loop made the last save, once, whichever way it ended.
        EXPECT_EQ(saves, 1);
        if (!isHanging) {
            // A slow disk on a display that answers: the loop's save and its end have all the time they need.
            EXPECT_EQ(endedBy, 0);
            continue;
        }
        // A grace after the save, or the bound if that comes first.
        const auto end = std::min(saved + Platform::QuitSignals::SaveGrace,
                                  signalled.load() + Platform::QuitSignals::ExitBound);
        const auto endedAfter = ended.load() - end;
        EXPECT_EQ(endedBy, SIGTERM);
        EXPECT_GE(endedAfter, Clock::duration::zero());
        EXPECT_LT(endedAfter, late);
    }
}

TEST_F(BoundedExitTest, MakesTheLastSaveBesideFramesAndTemplateSignalsWhenTheLoopHasNotBegunIt) {
    using Clock = std::chrono::steady_clock;
    constexpr float closingTime = 8;
    std::atomic<int> endedBy = 0;
    Platform::QuitSignals quitSignals([&](int number) { endedBy = number; });
    auto& window = stage().window();
    // Shared by the frames, a template's signal and the save, which only `GameTurn` keeps apart.
    int frames = 0;
    int ticks = 0;
    int framesSaved = -1;
    int saves = 0;
    std::thread::id savedOn;
    Clock::time_point secondSent;
    Clock::time_point saveBegun;
    const auto page = Show(
        "id: page; signal tick()\n"
        "Timer { interval: 1; running: true; repeat: true; onTriggered: page.tick() }");
    page->view().Connect("tick", [&] { ++ticks; });
    page->AddComponent<Motion>([&] {
        ++frames;
        if (frames == 1) {
            // The loop is not told of the first signal, as one that does not answer is not: the last save is
            // left to the bound, which a second signal brings forward.
            quitSignals.Test_Send(SIGTERM);
            pollfd told{.fd = quitSignals.TakeOver(), .events = POLLIN, .revents = 0};
            ASSERT_EQ(poll(&told, 1, 5000), 1);
            std::uint64_t count = 0;
            ASSERT_EQ(read(told.fd, &count, sizeof count), static_cast<ssize_t>(sizeof count));
            secondSent = Clock::now();
            quitSignals.Test_Send(SIGINT);
        }
        if (endedBy != 0 && frames > framesSaved + 2) window.close();
    });
    page->AddComponent<Engine::Component>()->Invoke([&] { window.close(); }, closingTime);

    Platform::RunMainLoop(stage(), quitSignals, [&] {
        ++saves;
        saveBegun = Clock::now();
        framesSaved = frames;
        savedOn = std::this_thread::get_id();
        // As slow as a disk, so that a signal that does not wait for its turn would come meanwhile.
        const int ticksSeen = ticks;
        for (const auto until = Clock::now() + std::chrono::milliseconds(100); Clock::now() < until;) {
            if (ticks != ticksSeen) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    EXPECT_EQ(endedBy, SIGINT);
    EXPECT_EQ(saves, 1);
    EXPECT_NE(savedOn, std::this_thread::get_id());
    // The second signal brought the save forward: it did not wait for the end of the grace.
    EXPECT_LT(saveBegun - secondSent, HalfAGrace);
    // The frames went on before it and after it.
    EXPECT_GE(framesSaved, 1);
    EXPECT_GT(frames, framesSaved + 2);
    EXPECT_GT(ticks, 0);
}

TEST_F(MainLoopTest, DrawsEverySecondFrameWhileThePlayerOnlyWatches) {
    // Past the time after which the loop takes the player for a watcher.
    constexpr float watchingFrom = 2.5f;
    constexpr float closingTime = 4.5f;
    auto& window = stage().window();
    int frames = 0;
    int drawings = 0;
    float longestStep = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++drawings; });
    const auto battle = Engine::GameObject::Create("Battle");
    battle->AddComponent<Motion>([&] {
        window.update();
        ++frames;
        longestStep = std::max(longestStep, Engine::Time::DeltaTime());
    });
    battle->AddComponent<Engine::Component>()->Invoke([&] { frames = drawings = 0; }, watchingFrom);
    battle->AddComponent<Engine::Component>()->Invoke([&] { window.close(); }, closingTime);

    Platform::QuitSignals quitSignals;
    Platform::RunMainLoop(stage(), quitSignals);

    // The game still steps in its own frames, but only every second one reaches the screen.
    EXPECT_GT(frames, (closingTime - watchingFrom) / FrameTime / 2);
    EXPECT_LE(drawings, frames / 2 + 1);
    EXPECT_LE(longestStep, 1.5f * FrameTime);
}

TEST_F(MainLoopTest, PlaysEveryFrameOfAHiddenWindowInAWakeOrSoASecond) {
    using Clock = std::chrono::steady_clock;
    // Two seconds after its last drawing, the loop takes the hidden window to be off the screen and wakes
    // about once a second.
    constexpr float hiddenFrom = 2.5f;
    constexpr float closingTime = 6.5f;
    auto& window = stage().window();
    std::vector<std::pair<float, Clock::time_point>> frames;
    const auto battle = Engine::GameObject::Create("Battle");
    battle->AddComponent<Motion>([&] { frames.emplace_back(Engine::Time::Now(), Clock::now()); });
    battle->AddComponent<Engine::Component>()->Invoke([&] { window.hide(); }, 0);
    battle->AddComponent<Engine::Component>()->Invoke([] { QCoreApplication::exit(); }, closingTime);

    Platform::QuitSignals quitSignals;
    Platform::RunMainLoop(stage(), quitSignals);

    // Frames that ran together, at one wake, are at most a few milliseconds apart.
    int wakes = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].first >= hiddenFrom &&
            frames[i].second - frames[i - 1].second > std::chrono::milliseconds(50)) {
            ++wakes;
        }
    }
    EXPECT_LE(wakes, closingTime - hiddenFrom + 1);
    // No game time was dropped between the wakes.
    ASSERT_FALSE(frames.empty());
    const std::chrono::duration<float> wallTime = frames.back().second - frames.front().second;
    EXPECT_NEAR(frames.back().first - frames.front().first, wallTime.count(), 0.1f);
}

}  // namespace
