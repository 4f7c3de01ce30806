#pragma once

#include "ui/widgets/Widget.h"

/// Sets the filled "fraction" of a bar.
class ProgressBar : public Widget {
public:
    /// The next frame brings a value outside 0 to 1 back into that range.
    void SetValue(float value);
    float curValue() const { return curValue_; }

private:
    void Update() override;

    float curValue_ = 1;
};
