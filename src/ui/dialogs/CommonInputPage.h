#pragma once

#include "ui/framework/BasePage.h"

struct CommonInputPageArg {
    std::string title;
    std::string input{};
    std::function<void(bool isConfirmed, const std::string& text)> confirm{};
};

/// Asks for a line of text, or shows one to copy.
class CommonInputPage : public OpenArgPage<CommonInputPageArg> {
    void OnOpen(CommonInputPageArg arg) override;
};
