#pragma once

#include "ui/framework/BasePage.h"

struct CommonAddExpPageArg {
    std::string title;
    /// The count is at least 1.
    std::function<void(std::uint32_t configId, std::uint32_t count)> confirm;
};

/// Lets the player choose a pet pill from the bag, and how much of its stack to use.
class CommonAddExpPage : public OpenArgPage<CommonAddExpPageArg> {
    void OnOpen(CommonAddExpPageArg arg) override;
    void Select(std::shared_ptr<const GameProtocol::PB_ITEM> item);
    void OnSlide(float share);
    void SetCount(std::uint32_t count);
    std::uint32_t Held() const;

    std::shared_ptr<const GameProtocol::PB_ITEM> curSelectItem_;
    std::uint32_t useCount_ = 0;
};
