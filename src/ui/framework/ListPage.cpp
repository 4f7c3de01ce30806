/*
 * Sets up a tabbed list page; `list_` is set first because `SetTabs` draws the list at once.
 */
#include "ui/framework/ListPage.h"

void ListPage::OpenList(Setup setup) {
    list_ = GetChild(setup.list);
    BindClose();
    if (!setup.help.empty()) BindHelp(std::move(setup.help));
    SetTabs("content/tabs", std::move(setup.tabs), [this](int index) {
        curTabIndex_ = index;
        ScrollToTop(list_);
        RefreshList();
    });
}
