#pragma once

#include "client/mirrors/PetManager.h"
#include "ui/framework/BulkListPage.h"

/// The pets that the player keeps. Those that are ticked can be released together.
class PetPage : public BulkListPage {
    void OnOpen() override;
    Events GetNetEvents() override;
    void RefreshList() override;
    void ShowRow(const PetManager::Ptr& pet, const Node& row);

    void McCsPetDec(const GameProtocol::CS_PET_DEC_RSP& rsp);
    void McCsPetLock(const GameProtocol::CS_PET_LOCK_RSP&) {}
};
