#pragma once

#include "ui/pages/role/CollectingPage.h"

/// How long the role has been cultivating idly, and a button to collect it.
class CultivationPage : public CollectingPage {
    void OnOpen() override;
    Events GetNetEvents() override;
    void Refresh() override;
};
