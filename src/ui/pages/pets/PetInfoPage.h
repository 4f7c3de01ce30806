#pragma once

#include "client/mirrors/PetManager.h"
#include "ui/framework/BasePage.h"

/// One pet's attributes, skills and aptitudes. Here it is locked, fed, released or sent to be rerolled.
class PetInfoPage : public OpenArgPage<PetManager::Ptr> {
public:
    static void Release(std::int64_t guid);
    /// Tells the player how a release went, and returns whether the pet is gone.
    static bool ReportRelease(const GameProtocol::CS_PET_DEC_RSP& rsp);

private:
    void OnOpen(PetManager::Ptr pet) override;
    void OnReFocus() override;
    Events GetNetEvents() override;

    void ReadPetAgain();
    void RefreshCommonInfo();
    void ShowSelectedView();
    void ShowAttr();
    void ShowSkill();
    void ShowAptitude();

    void SetLock(bool isLock) const;
    void OfferFood() const;
    void ConfirmRelease() const;
    void OfferRerolls() const;

    void McCsPetAddExp(const GameProtocol::CS_PET_ADD_EXP_RSP& rsp);
    void McCsPetDec(const GameProtocol::CS_PET_DEC_RSP& rsp);
    void McCsPetLock(const GameProtocol::CS_PET_LOCK_RSP& rsp);

    PetManager::Ptr pet_;
    int curSelectIndex_ = 0;
};
