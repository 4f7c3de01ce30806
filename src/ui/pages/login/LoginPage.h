#pragma once

#include <exception>
#include <string>

#include "ui/framework/BasePage.h"

/// The first screen. One tap signs the player in, or leads to naming a new role.
class LoginPage : public NormalPage {
    void OnOpen() override;
    void OnReFocus() override;
    Events GetNetEvents() override;
    Events GetChatEvents() override;

    void Login();
    /// Offers no login, and says why, when a save arrived that cannot be read, for the reason of `failure`.
    void RefuseUnreadableSave(const std::exception_ptr& failure);
    void LoginLocally();
    void OfferServerSave(std::string save);

    void McCsLogin(const GameProtocol::CS_LOGIN_RSP& rsp);
    void McCsLogin(const GameProtocol2::CS_LOGIN_RSP& rsp);

    Node btnLogin_;
    bool isAnswered_ = false;
    /// Whether a save arrived that cannot be read while the player was asked about a spare: no save may go
    /// over it, so there is no login.
    bool isSaveUnreadable_ = false;
    /// The password that the online server issued for logging in again.
    std::string pas_;
};

/// Greets the player with `greeting` and replaces every page with the hub.
void EnterHub(const std::string& greeting);
