/*
 * Finds a handle's scene object, trying it as a component first.
 */
#include "core/services/EngineExtend.h"

Engine::Node EngineExtend::NodeOf(const Engine::Handle<Engine::Object>& object) {
    if (const auto component = object.As<Engine::Component>()) return component->gameObject();
    return object.As<Engine::GameObject>();
}
