#pragma once

#include "ui/framework/BasePage.h"

struct CommonGridPageArg {
    std::string title;
    std::vector<PageOption> options{};
};

/// A menu of buttons, which stays open when one is tapped.
class CommonGridPage : public OpenArgPage<CommonGridPageArg> {
    void OnOpen(CommonGridPageArg arg) override;
};
