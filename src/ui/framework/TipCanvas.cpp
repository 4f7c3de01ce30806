/*
 * Writes the words of tips and stacks the reward tips. Show makes a row from the object's
 * template, adds it to caches_ and starts a timer for its end, then StackRows sends each row to
 * its new height. At most four rows are listed at a time.
 */
#include "ui/framework/TipCanvas.h"

#include "core/assets/AssetManager.h"
#include "core/time/Timer.h"
#include "engine/scene/Tween.h"
#include "engine/view/Controls.h"

void WriteTip(const Node& text, const std::string& msg, Color color) {
    const bool isUnset =
        color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < 1e-10f;
    const auto label = text->GetComponent<Engine::Text>();
    label->SetColor(isUnset ? Color::White() : color);
    label->SetText(msg);
}

namespace ZelvoGame {
namespace {

constexpr std::size_t MaxCount = 4;
constexpr float MoveOffset = 10;
constexpr float MoveTime = 0.2f;

}  // namespace

void TipCanvas::Show(const std::string& msg, Color color, float lifeTime) {
    if (caches_.size() >= MaxCount) {
        // The row is only hidden here; its own timer still releases it.
        caches_.front()->SetActive(false);
        caches_.erase(caches_.begin());
    }

    const auto look = gameObject()->view().GetOr<std::shared_ptr<Engine::Template>>("template");
    auto row = AssetManager::InstantiateByCustom(*look, gameObject());
    WriteTip(row->Find("text"), msg, color);
    row->SetLocalPosition({});
    caches_.push_back(row);

    Timer::Wait(lifeTime, [self = Engine::Handle(this), row]() mutable {
        if (self) std::erase(self->caches_, row);
        AssetManager::Release(row, 0);
    });
    StackRows(row->view().Size().y);
}

void TipCanvas::StackRows(float rowHeight) {
    // The newest row rises one step and older ones more: at a height of 40, two rows go to 100 and
    // 50.
    auto rank = static_cast<float>(caches_.size());
    for (const auto& row : caches_) {
        Engine::Tween::StopAll(row);
        Engine::Tween::MoveLocal(row, {0, (rowHeight + MoveOffset) * rank--}, MoveTime);
    }
}

}  // namespace ZelvoGame
