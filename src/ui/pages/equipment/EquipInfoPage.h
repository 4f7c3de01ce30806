#pragma once

#include "client/mirrors/EquipManager.h"
#include "ui/framework/BasePage.h"

/// One piece of equipment, where it is worn or taken off, locked, refined and dismantled.
class EquipInfoPage : public OpenArgPage<EquipManager::Ptr> {
public:
    static void Dismantle(std::int64_t guid);

private:
    void OnOpen(EquipManager::Ptr equip) override;
    Events GetNetEvents() override;

    /// Shows the piece as the mirror has it now, or closes if it is gone.
    void Reload();
    void Show();
    void ShowTop();
    void ShowAttrs();
    void ShowButtons();

    template <class Request>
    void SendForPiece(Request req);
    void Enhance(std::int32_t type);
    void Refine();
    void ConfirmDismantle();
    std::uint32_t RefineCost() const;
    bool HasShards() const;

    void McCsEquipUp(const GameProtocol::CS_EQUIP_UP_RSP& rsp);
    void McCsEquipDown(const GameProtocol::CS_EQUIP_DOWN_RSP& rsp);
    void McCsEquipDec(const GameProtocol::CS_EQUIP_DEC_RSP& rsp);
    void McCsEquipEnhance(const GameProtocol::CS_EQUIP_ENHANCE_RSP& rsp);

    EquipManager::Ptr equip_;
};
