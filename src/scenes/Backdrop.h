#pragma once

#include <string>

#include "engine/TypeName.h"
#include "engine/scene/GameObject.h"
#include "scenes/DemoScene.h"

/// Shows the template "Scenes/<name>", a `DemoPage`, under all pages. Returns its child "stage" if it has
/// one, and else its root. Throws if there is no such template.
Engine::Node ShowBackdrop(const std::string& name);

/// Shows the backdrop that is named after a component, and puts that component on its stage.
template <class T, class... Args>
Engine::Handle<T> PlaceOnBackdrop(Args&&... args) {
    return ShowBackdrop(Engine::TypeName<T>())->template AddComponent<T>(std::forward<Args>(args)...);
}

/// Opens a scene that needs nothing but its component.
template <class T>
void OpenPlain(const SceneOptions&) {
    PlaceOnBackdrop<T>();
}
