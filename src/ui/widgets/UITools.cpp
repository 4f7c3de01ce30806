/*
 * Wraps an action in a click listener that removes itself.
 */
#include "ui/widgets/UITools.h"

#include <memory>

void UITools::AddOnceActionToButton(const Engine::Handle<Engine::Button>& btn, Action action) {
    // The id is known once AddListener returns, after the lambda was made, so both share it
    // through a pointer.
    const auto id = std::make_shared<Engine::Signal<>::ListenerId>();
    *id = btn->onClick.AddListener([btn, id, run = std::move(action)] {
        // Removed before the action runs, so a click raised by the action does not run it again.
        btn->onClick.RemoveListener(*id);
        run();
    });
}
