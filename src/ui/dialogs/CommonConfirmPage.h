#pragma once

#include "ui/framework/BasePage.h"

struct CommonConfirmPageArg {
    std::string title;
    std::string content;
    std::function<void(bool)> confirm{};
    /// Whether a tap on the shade closes the dialog, without an answer.
    bool isBgClose = true;
};

/// Asks a question with yes or no.
class CommonConfirmPage : public OpenArgPage<CommonConfirmPageArg> {
    void OnOpen(CommonConfirmPageArg arg) override;
};
