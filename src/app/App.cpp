#include "app/App.h"

#include "client/GameApp.h"
#include "engine/files/PlayerPrefs.h"
#include "store/SqlManager.h"
#include "ui/dialogs/NetLoadingPage.h"
#include "ui/pages/login/LoginPage.h"

App::App(const Action& openFirstPage)
    : client_([&] {
          GameApp::netManager().Receive().SetCloseWaitOverlay(NetLoadingPage::CloseIfCurrent);
          openFirstPage();
      }) {}

void App::OpenLoginPage() {
    UIManager::SetConstPage<LoginPage>();
}

void App::SaveNow() {
    SqlManager::WriteWhatIsDue();
    Engine::PlayerPrefs::Save();
}
