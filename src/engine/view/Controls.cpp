/*
 * Ties controls to their views' signals and properties.
 */
#include "engine/view/Controls.h"

#include "engine/Log.h"

namespace Engine {

void Control::Listen(const char* signal, Action handler) {
    // The handle is tested first, since the view may still signal once this component is gone.
    view().Connect(signal, [self = Handle<Control>(this), run = std::move(handler)] {
        if (self) Log::Guard(run);
    });
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    view().Set("source", sprite_ ? sprite_->file.string() : std::string());
}

void Button::Awake() {
    Listen("clicked", [this] { onClick.Invoke(); });
}

}  // namespace Engine
