#include "app/App.h"

#include "client/GameApp.h"
#include "engine/files/PlayerPrefs.h"
#include "store/SqlManager.h"
#include "ui/dialogs/NetLoadingPage.h"
#include "ui/pages/login/LoginPage.h"
#include "ui/pages/login/RecoveryNotice.h"

App::App(const Action& openFirstPage)
    : client_([&] {
          GameApp::netManager().Receive().SetCloseWaitOverlay(NetLoadingPage::CloseIfCurrent);
          // What the store keeps of a file that appeared at the save's name during the game reaches the
          // screen.
          SqlManager::SetRecoveryWatcher([] {
              if (const auto found = SqlManager::TakeRecovery()) OpenRecoveryNotice(*found);
          });
          openFirstPage();
      }) {}

void App::OpenLoginPage() {
    UIManager::SetConstPage<LoginPage>();
}

void App::SaveNow() {
    SqlManager::WriteWhatIsDue();
    Engine::PlayerPrefs::Save();
}
