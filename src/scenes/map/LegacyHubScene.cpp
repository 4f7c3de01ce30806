/*
 * Prepares a signed-in session before showing the hub page. Sign-in comes first, because the map
 * that is then refreshed belongs to the session.
 */
#include "scenes/map/LegacyHubScene.h"

#include "client/GameCache.h"
#include "config/names/GetNameHelper.h"
#include "core/events/Registrations.h"
#include "game/GameManager.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/legacy/MainPage.h"

namespace {

constexpr float IntroductionTime = 4;

void SignInOrRegister() {
    GameCache::Init();
    // Set by the reply handlers and read right after each send, so this relies on replies arriving
    // before the send returns.
    bool isSignedIn = false;
    Registrations replies;
    auto& receive = NetManager::Receive();
    replies.Keep(receive.Regist([&](const CS_LOGIN_RSP& rsp) { isSignedIn = rsp.is_exist_player(); }));
    replies.Keep(receive.Regist([&](const CS_REGIST_RSP& rsp) { isSignedIn = rsp.ret() == 0; }));

    NetManager::Send().LOGIN();
    if (isSignedIn) return;

    // Reached when the login reply reports no existing player; a `ret` of 0 then counts as
    // success.
    CS_REGIST_REQ req;
    req.set_acc("test");
    req.set_name(GetNameHelper::GetManName());
    NetManager::Send().REGIST(req);
    if (!isSignedIn) throw std::runtime_error("the save does not let a role sign in");
}

}  // namespace

void OpenLegacyHub(const SceneOptions&) {
    SignInOrRegister();
    // The game never sows its map, which would leave nothing to gather.
    GameLogic::GameManager::session().map().RefreshMapRes();
    Navigation::SetConstPage<MainPage>();
    CommonTip("MainPage 旧版主界面：全部用鼠标操作", IntroductionTime);
}
