#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace Engine {

Node GameObject::Create(std::string name, const Node& parent) {
    const std::shared_ptr<GameObject> object(new GameObject(std::move(name)));
    object->parent_ = parent.Get();
    object->OwningList().push_back(object);
    return object.get();
}

Node GameObject::Instantiate(const Template& source, const Node& parent) {
    return Adopt(source.Build(parent ? parent->NearestView() : nullptr), parent);
}

Node GameObject::Adopt(ViewTree tree, const Node& parent) {
    const auto node = Create(std::move(tree.name), parent);
    node->view_ = std::move(tree.view);
    node->isActive_ = tree.isVisible;
    for (auto& child : tree.children) Adopt(std::move(child), node);
    return node;
}

void GameObject::Destroy() {
    if (std::exchange(isDying_, true)) return;
    const auto self = Shared();
    if (view_) view_->SetVisible(false);
    SpreadActivity();
    Dismantle();
    std::erase(OwningList(), self);
    parent_ = nullptr;
    Scene::Current().Bury(self);
}

void GameObject::Dismantle() {
    isDying_ = true;
    // The components' last steps may move children out or bring new ones in, so the loops run over copies.
    for (const auto& component : std::vector(components_)) component->Destroy();
    while (!std::ranges::all_of(children_, &GameObject::isDying_)) {
        for (const auto& child : Siblings(children_)) {
            if (child->parent_ == this && !child->isDying_) child->Dismantle();
        }
    }
    MarkDestroyed();
}

void GameObject::SetName(std::string name) {
    name_ = std::move(name);
    if (view_) view_->SetName(name_);
}

void GameObject::SetParent(const Node& parent) {
    if (isDying_) return;
    for (const auto* above = parent.Get(); above; above = above->parent_) {
        if (above == this) throw std::logic_error(name_ + " cannot become its own descendant");
    }
    const auto self = Shared();
    std::erase(OwningList(), self);
    parent_ = parent.Get();
    OwningList().push_back(self);

    if (view_) view_->SetParent(parent_ ? parent_->NearestView() : nullptr);
    // Also between two inactive parents: the old one may have been deactivated only a moment ago.
    if (isActive_) SpreadActivity();
}

void GameObject::SetParentKeepingPosition(const Node& parent) {
    const auto position = Position();
    SetParent(parent);
    SetPosition(position);
}

std::vector<Node> GameObject::Children() const {
    std::vector<Node> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_) nodes.emplace_back(child.get());
    return nodes;
}

Node GameObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const auto slash = path.find('/');
    const auto child = std::ranges::find(children_, path.substr(0, slash), &GameObject::name_);
    if (child == children_.end()) return {};
    return (*child)->Find(slash == std::string_view::npos ? "" : path.substr(slash + 1));
}

bool GameObject::ActiveInHierarchy() const {
    return isActive_ && !isDying_ && (!parent_ || parent_->ActiveInHierarchy());
}

void GameObject::SetActive(bool isActive) {
    if (isActive == isActive_ || isDying_) return;
    isActive_ = isActive;
    if (view_) view_->SetVisible(isActive);
    SpreadActivity();
}

void GameObject::SpreadActivity() {
    for (const auto& component : std::vector(components_)) component->FollowObject();
    for (const auto& child : Siblings(children_)) {
        if (child->isActive_) child->SpreadActivity();
    }
}

void GameObject::Attach(const std::shared_ptr<Component>& component) {
    if (isDying_) throw std::logic_error("No component can be added to the destroyed " + name_);
    component->gameObject_ = this;
    components_.push_back(component);
    component->FollowObject();
}

View& GameObject::view() const {
    if (!view_) throw std::logic_error(name_ + " has no view");
    return *view_;
}

Vector2 GameObject::Position() const {
    if (view_) return view_->Position();
    return parent_ ? parent_->Position() + offset_ : offset_;
}

void GameObject::SetPosition(Vector2 position) {
    if (view_) return view_->SetPosition(position);
    offset_ = parent_ ? position - parent_->Position() : position;
}

Vector2 GameObject::LocalPosition() const {
    return view_ ? view_->LocalPosition() : offset_;
}

void GameObject::SetLocalPosition(Vector2 position) {
    if (view_) return view_->SetLocalPosition(position);
    offset_ = position;
}

std::shared_ptr<GameObject> GameObject::Shared() {
    return std::static_pointer_cast<GameObject>(shared_from_this());
}

GameObject::Siblings& GameObject::OwningList() const {
    return parent_ ? parent_->children_ : Scene::Current().roots_;
}

View* GameObject::NearestView() const {
    if (view_) return view_.get();
    return parent_ ? parent_->NearestView() : nullptr;
}

}  // namespace Engine
