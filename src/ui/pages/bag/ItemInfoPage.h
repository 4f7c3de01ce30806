#pragma once

#include "client/mirrors/BagManager.h"
#include "ui/framework/BasePage.h"

/// One stack of the bag, with the buttons that use it or lead to where it is used.
class ItemInfoPage : public OpenArgPage<BagManager::Ptr> {
    void OnOpen(BagManager::Ptr stack) override;
    Events GetNetEvents() override;

    void Show(BagManager::Ptr stack);
    std::vector<PageOption> GetButtons();
    std::vector<PageOption> GetExpPillButtons();
    PageOption UseAllButton();
    void Use(std::uint32_t count);
    void McCsUseItem(const GameProtocol::CS_USE_ITEM_RSP& rsp);

    const ItemInfoConfig& itemConfig() const;

    BagManager::Ptr stack_;
};
