#pragma once

#include "ui/framework/BasePage.h"

/// What the hub and the legacy hub have in common. Their templates hold a `HubTop`, a `HubMenu` under
/// "content" and a `HubBottom`.
class HubPage : public NormalPage {
protected:
    /// Binds all of their buttons but the map's.
    void BindMenus();
    void RefreshTopBar();

private:
    template <class Page>
    void BindPage(const char* button) {
        SetButtonAction(button, [] { OpenPage<Page>(); });
    }
};
