#pragma once

#include "ui/framework/BasePage.h"

/// The menu of the crafts and companions.
class LifePage : public NormalPage {
    void OnOpen() override;
};
