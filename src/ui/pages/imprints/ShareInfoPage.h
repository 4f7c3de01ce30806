#pragma once

#include "client/mirrors/ShareManager.h"
#include "ui/framework/BasePage.h"

/// One imprint's attributes and skills. It can be challenged or released from here.
class ShareInfoPage : public OpenArgPage<ShareManager::Ptr> {
    void OnOpen(ShareManager::Ptr share) override;
    Events GetNetEvents() override;

    void McCsShare(const GameProtocol::CS_SHARE_RSP& rsp);
};
