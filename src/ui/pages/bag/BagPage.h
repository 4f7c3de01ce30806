/*
 * Declares a list page whose rows are rebuilt by RefreshList, also when one of two responses
 * arrives.
 */
#pragma once

#include "ui/framework/ListPage.h"

/// The player's items, by category.
class BagPage : public ListPage {
    void OnOpen() override;
    void RefreshList() override;
    Events GetNetEvents() override;

    void McCsGetRewards(const GameProtocol::CS_GET_REWARDS_RSP& rsp);
    void McCsTestRandomEquip(const GameProtocol::CS_TEST_RANDOM_EQUIP_RSP& rsp);
};
