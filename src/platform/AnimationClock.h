#pragma once

#include <QAnimationDriver>
#include <memory>

namespace Platform {

/// Puts every QML animation and timer on game time: they move when `Advance` is called, and only then.
class AnimationClock final : private QAnimationDriver {
public:
    AnimationClock();
    ~AnimationClock() override;

    void Advance(double seconds);

private:
    qint64 elapsed() const override;

    double seconds_ = 0;
    /// Qt falls back on the wall clock when only pauses run, or nothing. This never ends and draws nothing.
    std::unique_ptr<QAbstractAnimation> anchor_;
};

}  // namespace Platform
