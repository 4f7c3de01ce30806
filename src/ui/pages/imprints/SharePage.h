/*
 * Declares a page whose static steps exchange codes without touching the page, leaving the redraw
 * to McCsShare.
 */
#pragma once

#include "ui/framework/ListPage.h"

/// The imprints held, and the exchange of share codes.
class SharePage : public ListPage {
public:
    // Receive refuses once this many are held.
    static constexpr int MaxImprints = 10;

private:
    void OnOpen() override;
    void RefreshList() override;
    Events GetNetEvents() override;

    static void Share();
    static void Receive();
    static void Record(const std::string& code);
    static void HandOut(const std::string& code);

    void McCsShare(const GameProtocol::CS_SHARE_RSP& rsp);
};
