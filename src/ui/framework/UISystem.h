#pragma once

#include <memory>
#include <vector>

#include "ui/widgets/Widget.h"

/// The root of the interface, made from the template "UICanvas": the layers that pages are drawn on, and
/// over them the reward tips and the veil that dims the screen.
class UISystem : public Widget {
public:
    static Engine::Handle<UISystem> Create();

    /// Makes the layers "Layer_1" and onwards; each is drawn over the one before.
    std::vector<Node> Init(int count);

    std::shared_ptr<Engine::Template> GetTip() const { return RequireTemplate("tip"); }
};
