#pragma once

#include <string>
#include <vector>

#include "ui/framework/BasePage.h"

/// A page of tabs over a list of the player's records. It redraws the list when a tab is chosen and when it
/// regains the focus.
class ListPage : public NormalPage {
protected:
    struct Setup {
        std::vector<std::string> tabs{"全部"};
        std::vector<HelpEntry> help{};
        std::string list = "content/items";
    };

    /// Binds the close and help buttons and selects the first tab, which draws the list.
    void OpenList(Setup setup);

    /// Draws the list, through `SetRows`.
    virtual void RefreshList() = 0;

    template <class List, class Render>
    void SetRows(List records, Render render) {
        SetItemList(list_, std::move(records), std::move(render));
    }

    int curTabIndex() const { return curTabIndex_; }

    void OnReFocus() override { RefreshList(); }

private:
    Node list_;
    int curTabIndex_ = 0;
};
