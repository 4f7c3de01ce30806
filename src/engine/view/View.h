#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/assets/Asset.h"

namespace Engine {

class Template;

/// What a scene object shows: one item of a template, implemented by the platform. Beyond its place on the
/// canvas it is a bag of named properties, signals and methods, to which the controls give types.
class View {
public:
    using Value = std::variant<std::monostate, bool, double, std::string, Color, Vector2,
                               std::vector<std::string>, std::shared_ptr<Template>>;

    virtual ~View() = default;

    /// Whether the item is a "Text", a "Button", an "ItemList" and so on. It may be several.
    virtual bool HasRole(std::string_view role) const = 0;

    /// Empty if the item has no such property.
    virtual Value Get(const char* property) const = 0;
    /// These three throw if the item has nothing of that name.
    virtual void Set(const char* property, const Value& value) = 0;
    virtual Value Call(const char* method, const std::vector<Value>& arguments = {}) = 0;
    virtual void Connect(const char* signal, Action handler) = 0;

    template <class T>
    T GetOr(const char* property, T fallback = {}) const {
        const auto value = Get(property);
        return std::holds_alternative<T>(value) ? std::get<T>(value) : fallback;
    }

    virtual void SetName(const std::string& name) = 0;
    virtual void SetVisible(bool isVisible) = 0;
    /// Puts the item last among those of `parent` (null: on the canvas), keeping its offset from the corner.
    virtual void SetParent(View* parent) = 0;

    /// As the scene object's: the item's centre, with y pointing up.
    virtual Vector2 Position() const = 0;
    virtual void SetPosition(Vector2 position) = 0;
    virtual Vector2 LocalPosition() const = 0;
    virtual void SetLocalPosition(Vector2 position) = 0;
    virtual Vector2 Size() const = 0;
    virtual void SetSize(Vector2 size) = 0;
    virtual Vector2 Scale() const = 0;
    virtual void SetScale(Vector2 scale) = 0;
};

/// A new copy of a template: an item, and below it the nearest items that have names.
struct ViewTree {
    std::string name;
    bool isVisible = true;
    std::unique_ptr<View> view;
    std::vector<ViewTree> children;
};

/// The look of a page, a row or an effect. It is a file of its own, or a property of a view.
class Template : public Asset {
public:
    /// Makes a copy under `parent` (null: on the canvas).
    virtual ViewTree Build(View* parent) const = 0;
};

}  // namespace Engine
