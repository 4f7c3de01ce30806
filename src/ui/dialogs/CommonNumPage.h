#pragma once

#include "ui/framework/BasePage.h"

struct CommonNumPageArg {
    std::string title;
    int minNum = 0;
    int maxNum = 0;
    std::function<std::vector<std::string>(int)> getDes;
    std::function<void(int)> confirm;
};

/// Lets the player choose a number, and describes what that number would do.
class CommonNumPage : public OpenArgPage<CommonNumPageArg> {
    void OnOpen(CommonNumPageArg arg) override;
    void Choose(std::int64_t number);
    void Confirm();

    CommonNumPageArg arg_;
    int curNum_ = 0;
    /// The lines that the description takes room for, the blank ones at its end included.
    std::size_t lineRoom_ = 0;
};
