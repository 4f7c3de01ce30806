#pragma once

#include <concepts>
#include <vector>

#include "engine/scene/GameObject.h"

/// Lets code treat a scene object and a component on it alike.
namespace EngineExtend {

/// The scene object itself, or the one that carries the component. Absent for anything else.
Engine::Node NodeOf(const Engine::Handle<Engine::Object>& object);

/// A copy of `source` under `parent`: the scene object, or its component `T`.
template <class T>
Engine::Handle<T> Instantiate(const Engine::Template& source, const Engine::Node& parent) {
    const auto node = Engine::GameObject::Instantiate(source, parent);
    if constexpr (std::same_as<T, Engine::GameObject>) {
        return node;
    } else {
        return node->GetOrAddComponent<T>();
    }
}

/// Grows `list` to at least `count` rows and leaves all of them hidden, for the caller to show and fill.
template <class T>
void TryCreateItems(const Engine::Node& parent, const Engine::Template& source,
                    std::vector<Engine::Handle<T>>& list, int count) {
    while (std::ssize(list) < count) list.push_back(Instantiate<T>(source, parent));
    for (const auto& row : list) NodeOf(row)->SetActive(false);
}

}  // namespace EngineExtend
