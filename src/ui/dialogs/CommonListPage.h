#pragma once

#include "ui/framework/BasePage.h"

struct CommonListPageArg {
    std::function<void(const Node& items)> listRender;
    std::string title;
};

/// A titled list that its opener fills.
class CommonListPage : public OpenArgPage<CommonListPageArg> {
    void OnOpen(CommonListPageArg arg) override;
};

/// A title, tabs and a list, all of which its opener fills.
class CommonTabListPage
    : public OpenArgPage<std::function<void(const Node& title, const Node& tabs, const Node& items)>> {
    void OnOpen(OpenArg fill) override;
};
