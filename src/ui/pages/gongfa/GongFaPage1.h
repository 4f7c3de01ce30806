#pragma once

#include "ui/framework/BasePage.h"

/// The beginning of a method's sheet, which shows only the first method's name. No page opens it.
class GongFaPage1 : public NormalPage {
    void OnOpen() override;
};
