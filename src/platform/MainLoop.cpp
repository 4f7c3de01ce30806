#include "platform/MainLoop.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>

#include "engine/Log.h"
#include "engine/devices/Application.h"
#include "engine/view/Screen.h"
#include "platform/GameTurn.h"
#include "platform/Toolkit.h"
#include "platform/Window.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// With nothing touched for this long, the loop draws less often; with nothing drawn either, it rests.
constexpr auto RestAfter = 2s;
constexpr auto RestingInterval = 200ms;
/// Nobody can see a window that is not on screen, so it plays its frames in few wakes: each wake of a resting
/// game costs about as much again as the frames that it plays, whose code has to be brought back in.
constexpr auto HiddenInterval = 1s;
/// While the player only watches, the loop wakes for every second frame and draws the two in one go.
constexpr int WatchedFramesAWake = 2;
/// Time beyond this, such as a night in suspend, is not played. It leaves room for a late hidden wake.
constexpr Seconds LongestGap = 2s;

Seconds FrameTime() {
    const auto& screen = Engine::Screen::Current();
    const int rate = screen.targetFrameRate > 0 ? screen.targetFrameRate : screen.refreshRate;
    return Seconds(1) / std::max(rate, 1);
}

/// Paces the frames. The game always steps in frames of its own rate, but the loop wakes, and so the window
/// draws, only as often as someone can tell: every frame while the player is at the controls, every second
/// one while they watch, a few times a second at rest, and once a second while the window is off the screen,
/// so a minimised game plays just as a watched one does.
class Pacer final : public QObject {
public:
    explicit Pacer(Stage& stage) : stage_(stage) {
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &Pacer::RunDueFrames);
        connect(&stage.window(), &QQuickWindow::frameSwapped, this, [this] { Rouse(lastDrawn_); });
        stage.window().installEventFilter(this);
        Rouse(lastTouched_);
    }

private:
    enum class Pace { Lively, Watched, Resting, Hidden };

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->isInputEvent()) Rouse(lastTouched_);
        return false;
    }

    void Rouse(Clock::time_point& last) {
        last = Clock::now();
        const auto pace = PaceAt(last);
        if (pace >= pace_) return;
        // What the player starts now must not be charged with the time that passed at rest.
        if (pace_ == Pace::Resting) lastFrame_ = std::max(lastFrame_, last - Interval(pace));
        Follow(pace);
    }

    Pace PaceAt(Clock::time_point now) const {
        if (now - lastTouched_ <= RestAfter) return Pace::Lively;
        if (now - lastDrawn_ <= RestAfter) return Pace::Watched;
        return stage_.window().isExposed() ? Pace::Resting : Pace::Hidden;
    }

    static std::chrono::milliseconds Interval(Pace pace) {
        switch (pace) {
            case Pace::Lively: return std::chrono::ceil<std::chrono::milliseconds>(FrameTime());
            case Pace::Watched:
                return std::chrono::ceil<std::chrono::milliseconds>(FrameTime() * WatchedFramesAWake);
            case Pace::Resting: return RestingInterval;
            case Pace::Hidden: break;
        }
        return HiddenInterval;
    }

    void Follow(Pace pace) {
        pace_ = pace;
        if (timer_.intervalAsDuration() != Interval(pace) || !timer_.isActive()) timer_.start(Interval(pace));
    }

    void RunDueFrames() {
        const auto now = Clock::now();
        const Seconds due = std::min<Seconds>(now - std::exchange(lastFrame_, now), LongestGap);
        const int frames = std::max(1, qRound(due / FrameTime()));
        {
            const std::lock_guard turn(GameTurn());
            for (int i = 0; i < frames; ++i)
                Engine::Log::Guard([&] { stage_.RunFrame(due.count() / frames); });
        }
        if (Engine::Application::IsQuitting()) QCoreApplication::exit();
        Follow(PaceAt(now));
    }

    Stage& stage_;
    QTimer timer_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point lastTouched_;
    Clock::time_point lastDrawn_;
    Pace pace_ = Pace::Resting;
};

}  // namespace

void RunMainLoop(Stage& stage, QuitSignals& quitSignals, const Action& lastSave) {
    quitSignals.SetLastSave(lastSave);
    // The game is torn down after this returns, and its windows with it, which may hang on the display, and a
    // logout's quit signal may come meanwhile: the last save is made first, however the loop ended, under the
    // bound of such a signal.
    const auto closing = qScopeGuard([&] {
        quitSignals.MakeLastSave();
        quitSignals.SetLastSave({});
    });
    Toolkit::SetDisplayLoss([&] { quitSignals.MakeLastSaveAsTheProcessEnds(EXIT_FAILURE); });
    const auto displayKept = qScopeGuard([] { Toolkit::SetDisplayLoss({}); });
    QSocketNotifier signalled(quitSignals.TakeOver(), QSocketNotifier::Read);
    QObject::connect(&signalled, &QSocketNotifier::activated, [&] {
        signalled.setEnabled(false);
        // Saved here, the game loses nothing if the window cannot be torn down on a display that has frozen.
        quitSignals.MakeLastSave();
        QCoreApplication::exit();
    });

    stage.window().ShowFitted();
    Pacer pacer(stage);
    QGuiApplication::exec();
}

}  // namespace Platform
