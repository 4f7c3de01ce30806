#pragma once

#include <string>

#include "engine/scene/GameObject.h"

/// A service's place in the scene: a root object that survives scene loads, with one component to run the
/// service's routines and timed calls. They all end when this object does.
class ServiceObject {
public:
    /// `lateUpdate`, if given, runs at the end of every frame.
    explicit ServiceObject(std::string name, Action lateUpdate = {});
    ServiceObject(const ServiceObject&) = delete;
    ServiceObject& operator=(const ServiceObject&) = delete;
    ~ServiceObject();

    /// Absent once the whole scene has been destroyed.
    const Engine::Node& node() const { return node_; }
    Engine::Component& operator*() const { return *component_; }
    Engine::Component* operator->() const { return &*component_; }

private:
    Engine::Node node_;
    Engine::Handle<Engine::Component> component_;
};
