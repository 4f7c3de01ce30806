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
    /// The buttons' words, or empty for the template's "确定" and "取消".
    std::string confirmLabel{};
    std::string cancelLabel{};
};

/// Asks a question with yes or no, or tells something.
class CommonConfirmPage : public OpenArgPage<CommonConfirmPageArg> {
    void OnOpen(CommonConfirmPageArg arg) override;
};
