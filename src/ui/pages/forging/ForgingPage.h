#pragma once

#include "client/mirrors/BagManager.h"
#include "ui/framework/BasePage.h"

/// Forges a piece of equipment from the materials that the player puts in its slots.
class ForgingPage : public NormalPage {
    void OnOpen() override;
    Events GetNetEvents() override;

    void Refresh();
    void ShowSlot(int index, const Node& slot);
    void ShowForecast();

    void OpenMaterialList();
    void ShowMaterial(const BagManager::Ptr& stack, const Node& row);
    void Choose(const ItemInfoConfig& material, std::uint32_t held);
    void TakeBack(const ItemInfoConfig& material);
    std::int64_t TimesChosen(const ItemInfoConfig& material) const;

    void StartForging();
    void Forge();
    void McCsEquipForge(const GameProtocol::CS_EQUIP_FORGE_RSP& rsp);

    /// One entry for each unit, in the order of choosing. It outlasts closing, so a recipe can be repeated.
    std::vector<const ItemInfoConfig*> curSelectConfigs_;
    bool isLimitMaxPower_ = false;
};
