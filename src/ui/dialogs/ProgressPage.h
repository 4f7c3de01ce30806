#pragma once

#include "engine/Signal.h"
#include "ui/framework/BasePage.h"

struct ProgressPageOpenArg {
    std::string title;
    /// In seconds.
    float time = 0;
    Action callback;
};

/// A bar that fills over a fixed time. It closes, and then calls back.
class ProgressPage : public OpenArgPage<ProgressPageOpenArg> {
    void OnOpen(ProgressPageOpenArg arg) override;
    void Update() override;

    ProgressPageOpenArg arg_;
    float curTime_ = 0;
};

struct ProgressPage2OpenArg {
    std::string title;
    /// The opener invokes this with the share of the work that is done.
    std::shared_ptr<Engine::Signal<float>> change = std::make_shared<Engine::Signal<float>>();
};

/// A bar that its opener drives. It closes when it is full.
class ProgressPage2 : public OpenArgPage<ProgressPage2OpenArg> {
    void OnOpen(ProgressPage2OpenArg arg) override;
    void OnDisable() override;
    void OnChange(float value);

    std::shared_ptr<Engine::Signal<float>> change_;
    Engine::Signal<float>::ListenerId listener_ = 0;
};
