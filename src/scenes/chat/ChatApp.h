#pragma once

#include "core/services/MonoSingleton.h"
#include "net/online/NetCode.h"

/// The shell of an application that only chats. It tells the player how the online link is doing.
class ChatApp : public MonoSingleton<ChatApp> {
public:
    static void EnterGame();
    /// What to run whenever the link has been made anew.
    static void SetReloginAction(Action action) { I()->reloginAction_ = std::move(action); }

private:
    void Start() override;
    void OnNetEvent(ZelvoEngine_Chat::NetCode code) const;

    Action reloginAction_;
};
