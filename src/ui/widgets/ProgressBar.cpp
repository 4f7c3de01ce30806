/*
 * Writes the fraction to the view and clamps it on the next update.
 */
#include "ui/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>

void ProgressBar::SetValue(float value) {
    // NaN fails both comparisons in Update and would never be clamped.
    curValue_ = std::isnan(value) ? 0 : value;
    view().Set("fraction", double{curValue_});
}

void ProgressBar::Update() {
    if (curValue_ < 0 || curValue_ > 1) SetValue(std::clamp(curValue_, 0.f, 1.f));
}
