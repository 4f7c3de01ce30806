#pragma once

#include "ui/framework/BasePage.h"

struct ShopInfoPageArg {
    static constexpr int Unlimited = -1;

    const ItemInfoConfig* itemInfoConfig = nullptr;
    int maxCount = Unlimited;  ///< the stock
    /// Hears the chosen count. The popup is still open by then.
    std::function<void(int)> callback;
};

/// An article's details, and the choice of how many to buy.
class ShopInfoPage : public OpenArgPage<ShopInfoPageArg> {
public:
    static bool CanAfford(const ItemInfoConfig& item, int count);

private:
    void OnOpen(ShopInfoPageArg arg) override;
    void Choose(std::int64_t count);
    void Buy();

    ShopInfoPageArg arg_;
    int curBuyCount_ = 1;
};
