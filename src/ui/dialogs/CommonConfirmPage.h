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
    /// The buttons' words, set at each opening, since the page may be open again with another's.
    std::string confirmLabel = "确定";
    std::string cancelLabel = "取消";
};

/// Asks a question with yes or no, or tells something.
class CommonConfirmPage : public OpenArgPage<CommonConfirmPageArg> {
    void OnOpen(CommonConfirmPageArg arg) override;
};
