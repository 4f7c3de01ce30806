/*
 * Counts frame time up to a limit, then runs the opener's action and closes; `CloseIfCurrent` ends
 * the wait sooner.
 */
#include "ui/dialogs/NetLoadingPage.h"

#include "engine/Log.h"
#include "engine/scene/Time.h"
#include "ui/framework/UIManager.h"

void NetLoadingPage::CloseIfCurrent() {
    if (UIManager::GetCurPage().As<NetLoadingPage>()) CloseCurPage();
}

void NetLoadingPage::OnOpen(NetLoadingPageArg arg) {
    arg_ = std::move(arg);
    curTime_ = 0;
    SetTextContent("txtTitle", arg_.title);
}

void NetLoadingPage::Update() {
    curTime_ += Engine::Time::DeltaTime();
    if (curTime_ < arg_.timeout) return;
    if (const auto outAction = arg_.outAction) Engine::Log::Guard(outAction);
    // The action may have opened another page on top, so this closes itself and not the current
    // page.
    CloseSelf();
}
