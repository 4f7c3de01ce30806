/*
 * Builds trees of in-memory views from a nested description, so that code written against an
 * engine template can run without a display. `Build` walks the description and gives each item a
 * fresh view. The geometry setters and getters of a view meet in one property map, and a connected
 * handler waits in a second map until its signal is emitted.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/view/View.h"

/// An item without a picture. It plays every role and remembers every property.
class FakeView : public Engine::View {
public:
    /// Sends a signal, as a tap would send "clicked".
    void Emit(const std::string& signal) const { Action(handlers_.at(signal))(); }

    bool HasRole(std::string_view) const override { return true; }
    // A property that was never set reads as a default `Value` instead of throwing from `at`.
    Value Get(const char* property) const override {
        return properties_.contains(property) ? properties_.at(property) : Value();
    }
    void Set(const char* property, const Value& value) override { properties_[property] = value; }
    Value Call(const char*, const std::vector<Value>&) override { return {}; }
    // Keeps one handler for each signal: connecting again replaces the earlier one.
    void Connect(const char* signal, Action handler) override { handlers_[signal] = std::move(handler); }

    void SetName(const std::string&) override {}
    void SetVisible(bool) override {}
    void SetParent(View*) override {}

    // `SetParent` does nothing, so both kinds of position are the same stored value.
    Engine::Vector2 Position() const override { return LocalPosition(); }
    void SetPosition(Engine::Vector2 position) override { SetLocalPosition(position); }
    Engine::Vector2 LocalPosition() const override { return GetOr<Engine::Vector2>("position"); }
    void SetLocalPosition(Engine::Vector2 position) override { Set("position", position); }
    Engine::Vector2 Size() const override { return GetOr<Engine::Vector2>("size"); }
    void SetSize(Engine::Vector2 size) override { Set("size", size); }
    Engine::Vector2 Scale() const override { return GetOr<Engine::Vector2>("scale", {1, 1}); }
    void SetScale(Engine::Vector2 scale) override { Set("scale", scale); }

private:
    std::map<std::string, Value> properties_;
    // Emitting a signal that has no entry here throws. `Emit` runs a copy of the handler, so one
    // that reconnects its own signal does not destroy itself in mid-call.
    std::map<std::string, Action> handlers_;
};

/// A template of fake views, for tests that need no display.
class FakeTemplate : public Engine::Template {
public:
    struct Item {
        std::string name;
        std::vector<Item> children;
    };

    explicit FakeTemplate(Item root) : root_(std::move(root)) {}

    Engine::ViewTree Build(Engine::View*) const override { return BuildItem(root_); }

private:
    static Engine::ViewTree BuildItem(const Item& item) {
        Engine::ViewTree tree{.name = item.name, .view = std::make_unique<FakeView>()};
        for (const auto& child : item.children) tree.children.push_back(BuildItem(child));
        return tree;
    }

    Item root_;
};
