#pragma once

#include "ui/framework/BasePage.h"

struct CommonGridPageArg {
    std::string title;
    std::vector<PageOption> options{};
    /// The hub's button that opened the menu, where the menu sits on the hub. A tap beside such a menu closes
    /// it and goes on to the hub, but a tap on this button only closes it. A tap beside any other menu only
    /// closes it.
    Node hubButton{};
};

/// A menu of buttons, which stays open when one is tapped.
class CommonGridPage : public OpenArgPage<CommonGridPageArg> {
    void OnOpen(CommonGridPageArg arg) override;

    void SetPassesTaps(bool passesTaps);
};
