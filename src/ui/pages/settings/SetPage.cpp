/*
 * Builds one row per setting and writes each change through at once: the value is stored, then the
 * sound or light is told to reread it. Deleting the account is kept apart behind a check of the
 * login and a confirmation, and ends the program.
 */
#include "ui/pages/settings/SetPage.h"

#include "client/GameApp.h"
#include "client/GameLight.h"
#include "client/audio/AudioManager.h"
#include "client/phone/JavaManager.h"
#include "core/services/PlayerSetting.h"
#include "engine/devices/Application.h"
#include "store/SqlManager.h"

void SetPage::OnOpen() {
    BindClose();
    // Each entry is the method that draws one row. Both controls are hidden first, and the method
    // then switches on the one it needs, so a new setting means one more method in this array.
    SetItemList("content/items", std::array{&SetPage::ShowMusic, &SetPage::ShowBrightness},
                [this](auto show, const Node& row) {
                    SetActive(row / "toggle", false);
                    SetActive(row / "progress", false);
                    (this->*show)(row);
                });
    SetButtonAction("content/bottom/qq/btn", JavaManager::joinQQGroup);
    SetButtonAction("content/bottom/clear/btn", AskToDeleteAccount);
}

void SetPage::ShowMusic(const Node& row) {
    const auto store = [](bool isOn) {
        // Stored first, because RefreshState is given no value and so has to find the new one in
        // the settings.
        PlayerSetting::SetBgmState(isOn);
        AudioManager::RefreshState();
    };
    SetTextContent(row / "txtName", "背景音乐");
    SetActive(row / "toggle", true);
    SetToggle(row / "toggle", store, PlayerSetting::GetBgmState());
}

void SetPage::ShowBrightness(const Node& row) {
    const auto store = [](float brightness) {
        PlayerSetting::SetPageLight(brightness);
        GameLight::RefreshState();
    };
    SetTextContent(row / "txtName", "地图亮度");
    SetActive(row / "progress", true);
    SetSlider(row / "progress", store, PlayerSetting::GetPageLight());
}

void SetPage::AskToDeleteAccount() {
    // The deletion also has to reach the server, so it is not offered without a login.
    if (!GameApp::I()->IsLogin()) return ErrorTip("当前未连接,请连接后再操作");

    constexpr auto warning = "注意,该操作将清空玩家的所有数据,包括远端数据和本地,不可找回,请谨慎操作";
    OpenCommonConfirmPage(GetColorText("注销账号", GameColor::TipColor),
                          GetColorText(warning, GameColor::TipColor), [](bool isYes) {
                              if (isYes) DeleteAccount();
                          });
}

void SetPage::DeleteAccount() {
    // The store saves nothing after this, so the game must not be played on.
    SqlManager::ClearData();
    netManager().Send().CLEAR_DATA();
    Engine::Application::Quit();
}
