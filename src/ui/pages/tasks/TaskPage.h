#pragma once

#include "ui/framework/BasePage.h"

/// The tasks that the role has accepted.
class TaskPage : public NormalPage {
    void OnOpen() override;
    void OnReFocus() override { RefreshList(); }
    void RefreshList();
};
