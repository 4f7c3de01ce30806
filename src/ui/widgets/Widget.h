#pragma once

#include <memory>

#include "engine/view/Controls.h"
#include "ui/framework/PageTypes.h"

/// A component that drives a piece of a template, and reads its settings from that piece's properties.
class Widget : public Engine::Control {
public:
    /// Throws if the view has no template of that name.
    std::shared_ptr<Engine::Template> RequireTemplate(const char* property = "template") const;

protected:
    /// A new, visible last child, made from the view's "template".
    Node CreateRow() const;
    float Number(const char* property, float fallback = 0) const;
};
