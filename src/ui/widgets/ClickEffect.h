#pragma once

#include "ui/widgets/Widget.h"

/// Marks every press of the pointer, for a while, with a copy of the view's "effAsset".
class ClickEffect : public Widget {
    void Update() override;
};
