#pragma once

#include "ui/framework/ListPage.h"

/// The skills that the role has learned.
class SkillPage : public ListPage {
    void OnOpen() override;
    void RefreshList() override;
};
