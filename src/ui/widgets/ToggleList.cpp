/*
 * Manages a row of toggles and reports their changes through one callback. SetContent rebuilds the
 * state and then selects a tab by switching its toggle on, so that a selection from code and a tap
 * both run through OnToggled, which keeps curSelectIndex_.
 */
#include "ui/widgets/ToggleList.h"

#include <algorithm>

#include "core/services/EngineExtend.h"
#include "engine/Log.h"

void ToggleList::SetContent(int count, RowRender renderAction, TabChange onChange, int selectIndex,
                            bool isIgnoreRepeat) {
    renderAction_ = std::move(renderAction);
    onChange_ = std::move(onChange);
    isIgnoreRepeat_ = isIgnoreRepeat;
    // Forgets the old selection, or isIgnoreRepeat would swallow the first choice of the same
    // index.
    curSelectIndex_ = -1;

    EngineExtend::TryCreateItems(gameObject(), *RequireTemplate(), toggles_, count);
    for (const auto& toggle : toggles_) {
        // The old listeners go first; otherwise switching off would report to the new callback, or
        // turn an exclusive toggle back on.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->SetValue(false);
    }
    for (int index = 0; index < count; ++index) {
        toggles_[index]->gameObject()->SetActive(true);
        toggles_[index]->onValueChanged.AddListener([this, index](bool isOn) { OnToggled(index, isOn); });
        Render(index);
    }

    if (selectIndex < 0) return;
    if (count <= 0) return Engine::Log::Error("Toggle 数量不能少于1");
    // Comes last, when all tabs are rendered and listening.
    toggles_[selectIndex < count ? selectIndex : 0]->SetValue(true);
}

void ToggleList::Refresh() {
    if (curSelectIndex_ >= 0) Render(curSelectIndex_);
}

void ToggleList::OnToggled(int index, bool isOn) {
    const auto toggle = toggles_[index];
    const bool isExclusive = view().GetOr<bool>("isExclusive");
    if (isOn) {
        // Loops over a copy because a listener may rebuild the list. When tab 1 replaces tab 0,
        // the callback hears (0, false) first and then (1, true); during the first call
        // curSelectIndex_ is still 0.
        for (const auto& other : std::vector(toggles_)) {
            if (isExclusive && other != toggle) other->SetValue(false);
        }
        if (isIgnoreRepeat_ && curSelectIndex_ == index) return;
        curSelectIndex_ = index;
    } else if (isExclusive && !view().GetOr<bool>("allowsNone") && !IsAnyOn()) {
        // The last toggle was switched off, so it goes back on and the switching off is not
        // reported. The listener then runs with true, which isIgnoreRepeat_ filters out.
        return toggle->SetValue(true);
    }
    if (const auto onChange = onChange_) onChange(index, isOn, toggle->gameObject());
}

void ToggleList::Render(int index) {
    if (const auto render = renderAction_) render(index, toggles_[index]->gameObject());
}

bool ToggleList::IsAnyOn() const {
    return std::ranges::any_of(toggles_, [](const auto& toggle) { return toggle->GetValue(); });
}
