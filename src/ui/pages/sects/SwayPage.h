#pragma once

#include "ui/framework/BasePage.h"

/// The sects of the world, righteous and demonic.
class SwayPage : public NormalPage {
    void OnOpen() override;
    void OnReFocus() override { RefreshList(); }
    void RefreshList();

    static void ShowHelp();
};
