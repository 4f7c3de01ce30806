/*
 * Drives two progress bars: one fills by elapsed time, the other by values from a signal that its
 * opener holds.
 */
#include "ui/dialogs/ProgressPage.h"

#include "engine/scene/Time.h"

void ProgressPage::OnOpen(ProgressPageOpenArg arg) {
    arg_ = std::move(arg);
    curTime_ = 0;
    SetTextContent("txtTitle", arg_.title);
    SetProgressBar("progress", 0);
}

void ProgressPage::Update() {
    curTime_ += Engine::Time::DeltaTime();
    // A time of 0 fails this test on the first update, so it never divides by zero.
    if (curTime_ < arg_.time) return SetProgressBar("progress", curTime_ / arg_.time);

    // Taken out before closing, so that it runs once and may itself open this page again.
    const auto callback = std::exchange(arg_.callback, {});
    CloseSelf();
    if (callback) callback();
}

void ProgressPage2::OnOpen(ProgressPage2OpenArg arg) {
    SetTextContent("txtTitle", arg.title);
    SetProgressBar("progress", 0);
    change_ = arg.change;
    listener_ = change_->AddListener([this](float value) { OnChange(value); });
}

/// A late report must not reach the pooled page, which may be showing other work by then.
void ProgressPage2::OnDisable() {
    // Clearing `change_` makes a second call harmless.
    if (const auto change = std::exchange(change_, nullptr)) change->RemoveListener(listener_);
}

void ProgressPage2::OnChange(float value) {
    SetProgressBar("progress", value);
    if (value >= 1) CloseSelf();
}
