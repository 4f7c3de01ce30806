#pragma once

#include "ui/framework/BasePage.h"

struct CommonConfirmPageArg {
    std::string title;
    std::string content;
    std::function<void(bool)> confirm{};
    /// Whether a tap on the shade closes the dialog, without an answer.
    bool isBgClose = true;
    /// Whether it only tells something, with one button that closes it.
    bool isNotice = false;
};

/// Asks a question with yes or no, or tells something.
class CommonConfirmPage : public OpenArgPage<CommonConfirmPageArg> {
    void OnOpen(CommonConfirmPageArg arg) override;
};
