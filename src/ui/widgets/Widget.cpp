/*
 * Reads templates and numbers from the view's properties for the widgets built on it.
 */
#include "ui/widgets/Widget.h"

#include <fmt/format.h>

std::shared_ptr<Engine::Template> Widget::RequireTemplate(const char* property) const {
    // A property that is absent and one that holds null both lead to the exception, so callers may
    // dereference the result.
    if (auto look = view().GetOr<std::shared_ptr<Engine::Template>>(property)) return look;
    throw std::runtime_error(fmt::format("{} has no template \"{}\"", gameObject()->Name(), property));
}

Node Widget::CreateRow() const {
    return Engine::GameObject::Instantiate(*RequireTemplate(), gameObject());
}

float Widget::Number(const char* property, float fallback) const {
    return static_cast<float>(view().GetOr<double>(property, fallback));
}
