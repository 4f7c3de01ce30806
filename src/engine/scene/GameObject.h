#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/view/View.h"

namespace Engine {

/// A node of the scene: a name, a parent, an active flag, components and possibly a view.
class GameObject : public Object {
public:
    static Node Create(std::string name, const Node& parent = {});
    /// One object for the template's root, and one for each named item in it.
    static Node Instantiate(const Template& source, const Node& parent = {});

    /// Disables the object and all below it, and then destroys them. Handles read as absent at once; the
    /// memory is freed at the end of the frame.
    void Destroy();
    /// Lets a root object outlive `Scene::Unload`.
    void DontDestroyOnLoad() { isPersistent_ = true; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name);

    Node Parent() const { return parent_; }
    /// Makes this the last child, which is drawn on top. Its offset from its parent stays as it is.
    void SetParent(const Node& parent);
    void SetParentKeepingPosition(const Node& parent);
    std::vector<Node> Children() const;
    /// The descendant at a path of names such as "content/title/btnClose", active or not; or absent.
    Node Find(std::string_view path);

    bool ActiveSelf() const { return isActive_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool isActive);

    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args) {
        const auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return component.get();
    }

    /// Absent if there is none. A class with a static `Role` is added on first use to an object whose view
    /// plays that role: this is how a template says that an item is a text, a button or a list.
    template <class T>
    Handle<T> GetComponent() {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        if constexpr (requires { T::Role; }) {
            if (view_ && view_->HasRole(T::Role)) return AddComponent<T>();
        }
        return {};
    }

    template <class T>
    Handle<T> GetOrAddComponent() {
        const auto component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

    bool HasView() const { return view_ != nullptr; }
    /// Throws if the object has none.
    View& view() const;

    /// The object's centre, measured from the bottom left corner of the canvas.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    /// The object's centre, measured from its parent's centre.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);

private:
    friend class Component;
    friend class Scene;
    using Siblings = std::vector<std::shared_ptr<GameObject>>;

    explicit GameObject(std::string name) : name_(std::move(name)) {}
    static Node Adopt(ViewTree tree, const Node& parent);

    std::shared_ptr<GameObject> Shared();
    Siblings& OwningList() const;
    View* NearestView() const;
    void Attach(const std::shared_ptr<Component>& component);
    void SpreadActivity();
    void Dismantle();

    std::string name_;
    GameObject* parent_ = nullptr;
    // Members are freed from the last upwards, so a view outlives its children and its components.
    std::unique_ptr<View> view_;
    Siblings children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vector2 offset_;  // Used when there is no view.
    bool isActive_ = true;
    bool isPersistent_ = false;
    bool isDying_ = false;
};

}  // namespace Engine
