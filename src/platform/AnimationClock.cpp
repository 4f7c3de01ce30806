#include "platform/AnimationClock.h"

#include <QCoreApplication>
#include <cmath>

namespace Platform {
namespace {

class Endless final : public QAbstractAnimation {
    int duration() const override { return -1; }
    // Qt counts in 32-bit milliseconds, which last 24 days.
    void updateCurrentTime(int time) override {
        if (time > std::numeric_limits<int>::max() / 2) setCurrentTime(0);
    }
};

/// Starting and stopping take effect through a posted event, which posts another.
void SettleStartsAndStops() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

}  // namespace

AnimationClock::AnimationClock() : anchor_(std::make_unique<Endless>()) {
    install();
    anchor_->start();
    SettleStartsAndStops();
}

AnimationClock::~AnimationClock() {
    anchor_.reset();
    SettleStartsAndStops();
    uninstall();
}

void AnimationClock::Advance(double seconds) {
    SettleStartsAndStops();
    seconds_ += seconds;
    advance();
}

qint64 AnimationClock::elapsed() const {
    return std::llround(seconds_ * 1000);
}

}  // namespace Platform
