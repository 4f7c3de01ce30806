#include "app/App.h"

#include "client/GameApp.h"
#include "ui/dialogs/NetLoadingPage.h"
#include "ui/pages/login/LoginPage.h"

namespace {

void OpenFirstPage() {
    GameApp::netManager().Receive().SetCloseWaitOverlay(NetLoadingPage::CloseIfCurrent);
    UIManager::SetConstPage<LoginPage>();
}

}  // namespace

App::App() : client_(OpenFirstPage) {}
