#pragma once

#include "ui/framework/BasePage.h"

/// A sheet of numbered explanations.
class HelpPage : public OpenArgPage<std::vector<HelpEntry>> {
    void OnOpen(std::vector<HelpEntry> entries) override;
};
