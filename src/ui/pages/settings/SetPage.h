#pragma once

#include "ui/framework/BasePage.h"

/// The settings: music, brightness, the players' chat group and the deletion of the account.
class SetPage : public NormalPage {
    void OnOpen() override;
    void ShowMusic(const Node& row);
    void ShowBrightness(const Node& row);

    static void AskToDeleteAccount();
    static void DeleteAccount();
};
