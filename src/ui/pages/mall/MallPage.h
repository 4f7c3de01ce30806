#pragma once

#include "ui/framework/BasePage.h"

/// Spirit stones or items as the reward for watching an advert.
class MallPage : public NormalPage {
    void OnOpen() override;
    Events GetNetEvents() override;

    static void PlayAdvert(TestCommonType reward);
    void McCsTestCommon(const GameProtocol::CS_TEST_COMMON_RSP& rsp);
};
