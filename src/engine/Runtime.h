#pragma once

#include "engine/assets/Resources.h"
#include "engine/devices/Environment.h"
#include "engine/devices/Input.h"
#include "engine/files/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/view/Screen.h"

namespace Engine {

/// The engine's services for one run, and its frame. A `Clock` must outlive it.
class Runtime : public Service<Runtime> {
public:
    /// Creates the data folder if there is none.
    explicit Runtime(Environment environment);

    static const Environment& environment() { return Current().environment_; }

    /// Runs one frame, which stands for `seconds` of real time.
    static void RunFrame(float seconds);

private:
    Environment environment_;
    PlayerPrefs preferences_;
    Resources resources_;
    Time time_;
    Input input_;
    Screen screen_;
    Scene scene_;
    bool isInFrame_ = false;
};

}  // namespace Engine
