#pragma once

#include "engine/devices/Input.h"
#include "engine/scene/Component.h"

/// Runs an action whenever a key goes down. It lets a scene try operations that have no key of their own.
class Hotkey : public Engine::Component {
public:
    Hotkey(char key, Action action) : key_{key}, action_(std::move(action)) {}

private:
    void Update() override {
        if (Engine::Input::GetKeyDown(key_)) action_();
    }

    Engine::Key key_;
    Action action_;
};
