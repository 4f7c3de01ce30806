#pragma once

#include "ui/framework/BasePage.h"

struct UpSucPageArg {
    struct Change {
        std::string label;
        std::string oldValue;
        std::string newValue;
    };

    /// The name of the level that was reached.
    std::string state;
    std::vector<Change> list;
};

/// What a breakthrough has changed.
class UpSucPage : public OpenArgPage<UpSucPageArg> {
    void OnOpen(UpSucPageArg arg) override;
};
