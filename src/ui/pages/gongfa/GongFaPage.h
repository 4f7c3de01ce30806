/*
 * Lists the player's methods on a page that fills its rows through ShowRow and handles the
 * server's answers to setting a method and to the random test.
 */
#pragma once

#include "client/mirrors/GongFaManager.h"
#include "ui/framework/ListPage.h"

/// The player's cultivation methods, the equipped ones first.
class GongFaPage : public ListPage {
    void OnOpen() override;
    Events GetNetEvents() override;
    void RefreshList() override;

    void ShowRow(const GongFaManager::Ptr& gongFa, const Node& row);

    void McCsSetGongfa(const GameProtocol::CS_SET_GONGFA_RSP& rsp);
    void McCsTestRandomGongfa(const GameProtocol::CS_TEST_RANDOM_GONGFA_RSP& rsp);
};
