#include "platform/MainLoop.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "engine/Log.h"
#include "engine/devices/Application.h"
#include "engine/view/Screen.h"
#include "platform/Window.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// With nothing drawn and nothing touched for this long, the loop rests.
constexpr auto RestAfter = 2s;
constexpr auto RestingInterval = 200ms;
/// Time beyond this, such as a night in suspend, is not played.
constexpr Seconds LongestGap = 1s;

Seconds FrameTime() {
    const auto& screen = Engine::Screen::Current();
    const int rate = screen.targetFrameRate > 0 ? screen.targetFrameRate : screen.refreshRate;
    return Seconds(1) / std::max(rate, 1);
}

/// Paces the frames. At rest it wakes only a few times a second and runs the frames that fell due in one go,
/// so a minimised game plays just as a watched one does.
class Pacer final : public QObject {
public:
    explicit Pacer(Stage& stage) : stage_(stage) {
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &Pacer::RunDueFrames);
        connect(&stage.window(), &QQuickWindow::frameSwapped, this, &Pacer::Rouse);
        stage.window().installEventFilter(this);
        Rouse();
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->isInputEvent()) Rouse();
        return false;
    }

    void Rouse() {
        lastRoused_ = Clock::now();
        if (!std::exchange(isResting_, false)) return;
        // What the player starts now must not be charged with the time that passed at rest.
        lastFrame_ = std::max(lastFrame_, lastRoused_ - Interval());
        timer_.start(Interval());
    }

    std::chrono::milliseconds Interval() const {
        return isResting_ ? RestingInterval : std::chrono::ceil<std::chrono::milliseconds>(FrameTime());
    }

    void RunDueFrames() {
        const auto now = Clock::now();
        const Seconds due = std::min<Seconds>(now - std::exchange(lastFrame_, now), LongestGap);
        const int frames = isResting_ ? std::max(1, qRound(due / FrameTime())) : 1;
        for (int i = 0; i < frames; ++i) Engine::Log::Guard([&] { stage_.RunFrame(due.count() / frames); });
        if (Engine::Application::IsQuitting()) QCoreApplication::exit();

        isResting_ = now - lastRoused_ > RestAfter;
        if (timer_.intervalAsDuration() != Interval()) timer_.start(Interval());
    }

    Stage& stage_;
    QTimer timer_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point lastRoused_;
    bool isResting_ = true;
};

}  // namespace

void RunMainLoop(Stage& stage, const QuitSignals& quitSignals) {
    QSocketNotifier signalled(quitSignals.Descriptor(), QSocketNotifier::Read);
    QObject::connect(&signalled, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });

    stage.window().ShowFitted();
    Pacer pacer(stage);
    QGuiApplication::exec();
}

}  // namespace Platform
