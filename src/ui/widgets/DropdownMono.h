#pragma once

#include <string>
#include <vector>

#include "ui/widgets/Widget.h"

/// Fills the dropdown on its object with fixed options, and logs each choice.
class DropdownMono : public Widget {
public:
    std::vector<std::string> options;
    int defaultIndex = 0;

private:
    void Start() override;
};
