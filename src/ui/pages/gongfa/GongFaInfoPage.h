#pragma once

#include "client/mirrors/GongFaManager.h"
#include "ui/framework/BasePage.h"

/// One cultivation method, where it is equipped as a lesser method or taken off.
class GongFaInfoPage : public OpenArgPage<GongFaManager::Ptr> {
    void OnOpen(GongFaManager::Ptr gongFa) override;
    Events GetNetEvents() override;

    void ShowCommon();
    void RefreshOption();
    void McCsSetGongfa(const GameProtocol::CS_SET_GONGFA_RSP& rsp);

    GongFaManager::Ptr arg_;
};

/// The same popup under a template of its own. No page opens it.
class ClanInfoPage : public GongFaInfoPage {};
