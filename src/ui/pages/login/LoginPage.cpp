/*
 * Signs the player in against the local session, after settling what the start recovered of the
 * save. A lone spare puts a choice to the player, and either answer leads on to Login unless the
 * save proves unreadable. An answer from the online server first compares the ages of the two
 * saves and may offer the server's. These paths meet in LoginLocally, whose answer opens the hub
 * or the naming of a new role.
 */
#include "ui/pages/login/LoginPage.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "client/GameApp.h"
#include "client/GameCache.h"
#include "client/phone/GameReport.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/files/Files.h"
#include "protocol/codes/ShortNames.h"
#include "store/SqlManager.h"
#include "ui/pages/hub/MainPage2.h"
#include "ui/pages/login/CreatePage.h"
#include "ui/pages/login/RecoveryNotice.h"

namespace {

constexpr std::uint32_t LoginByPlatform = 2;
constexpr std::uint32_t LoginByIssuedPassword = 3;

}  // namespace

void EnterHub(const std::string& greeting) {
    CommonTip(greeting);
    GameReport::Login();
    Navigation::SetConstPage<MainPage2>();
}

void LoginPage::OnOpen() {
    GameCache::Init();
    btnLogin_ = GetChild("content/btnLogin");
    SetButtonAction(btnLogin_, [this] { Login(); });
    btnLogin_->SetActive(true);
    // Without a recovery the page just waits for the button.
    const auto found = SqlManager::TakeRecovery();
    if (!found) return;
    const auto* const lone = std::get_if<Recovered::LoneSpareFound>(&*found);
    // Other recoveries are already settled and need only be told; the player then logs in by the
    // button.
    if (!lone) return OpenRecoveryNotice(*found);
    // Either choice goes straight in, once the player has read what else it did, if anything.
    const auto choose = [this](bool isGoingOn) {
        std::optional<SqlManager::Choice> done;
        std::exception_ptr failure;
        // The inner catch keeps the exception for the player's notice and throws it on, so that
        // Guard handles it too. Afterwards a set failure means that no choice was carried out.
        Engine::Log::Guard([&] {
            try {
                done = isGoingOn ? SqlManager::GoOnFromLoneSpare() : SqlManager::StartOverBesideLoneSpare();
            } catch (const std::exception&) {
                failure = std::current_exception();
                throw;
            }
        });
        if (failure) return RefuseUnreadableSave(failure);
        if (!done->told) return Login();
        OpenRecoveryNotice(*done->told, [this] { Login(); });
    };
    const auto question = NoticeOf(*lone);
    OpenCommonChoicePage(question.title, question.text, {"继续上一次", "重新开始"}, choose);
}

void LoginPage::RefuseUnreadableSave(const std::exception_ptr& failure) {
    // A save that arrived meanwhile cannot be read, and the start would refuse it: no save may go over it, so
    // nothing is played, and the page keeps saying why.
    isSaveUnreadable_ = true;
    btnLogin_->SetActive(false);
    const auto& data = Engine::Runtime::environment().dataFolder;
    auto save = data / SqlManager::SaveName;
    // If following the link fails, save keeps the plain path in the data folder, and the notice
    // can still name a place.
    Engine::Log::Guard([&] { save = Engine::Files::Behind(save); });
    SetTextContent("content/txtRefused", UnreadableSaveAdvice(failure, save));
    SetActive("content/txtRefused", true);
    const auto notice = UnreadableArrivalNotice(failure, save);
    OpenCommonNoticePage(notice.title, notice.text);
}

void LoginPage::OnReFocus() {
    // Login hides the button, so coming back, as from naming a role, has to show it again.
    btnLogin_->SetActive(!isSaveUnreadable_);
}

BasePage::Events LoginPage::GetNetEvents() {
    return {Regist<CS_LOGIN_RSP>(&LoginPage::McCsLogin)};
}

BasePage::Events LoginPage::GetChatEvents() {
    // The explicit message type picks between the two overloads of McCsLogin.
    return {RegistOnline<GameProtocol2::CS_LOGIN_RSP>(&LoginPage::McCsLogin)};
}

void LoginPage::Login() {
    btnLogin_->SetActive(false);
    netManager().SetAutoConnect(false);
    LoginLocally();
}

void LoginPage::LoginLocally() {
    // Cleared before sending, because the answer sets it while LOGIN is still running; clearing it
    // later would make a successful login look failed.
    isAnswered_ = false;
    send().LOGIN();
    // The session answers inside the call, or never.
    if (isAnswered_) return;
    btnLogin_->SetActive(true);
    ErrorTip("登录失败,请重试");
}

void LoginPage::OfferServerSave(std::string save) {
    // The save moves into the handler, which runs only once the player has answered.
    const auto answer = [this, data = std::move(save)](bool isYes) {
        // The server's save is written only on a yes, and before the login. A no, or a save that
        // is refused, logs in with the local data.
        const bool isRefused = isYes && !SqlManager::SaveServerData(data);
        LoginLocally();
        // After the login, whose greeting would otherwise replace this tip at once.
        if (isRefused) ErrorTip("服务器数据无法使用,已保留本地数据");
    };
    OpenCommonConfirmPage("是否覆盖本地数据", "检测到服务器数据较新,请选择是否覆盖本地数据", answer, false);
}

void LoginPage::McCsLogin(const CS_LOGIN_RSP& rsp) {
    isAnswered_ = true;
    if (rsp.is_exist_player()) return EnterHub("登录成功");
    Engine::Log::Info("角色不存在 创建新角色");
    // The player has no role yet, so the hub waits until CreatePage has registered one.
    OpenTipPage<CreatePage>();
}

void LoginPage::McCsLogin(const GameProtocol2::CS_LOGIN_RSP& rsp) {
    if (rsp.ret() != 0) {
        CommonTip("与游戏服务器连接失败,进入离线模式");
        return Login();
    }

    // Only a platform login brings the password to keep. After a login by that password, the one
    // already in pas_ is used again.
    if (rsp.type() == LoginByPlatform) pas_ = rsp.pas();
    GameProtocol2::CS_LOGIN_REQ relogin;
    relogin.set_type(LoginByIssuedPassword);
    relogin.set_pas(pas_);
    // The action holds its own copy of the request, so it needs neither this page nor the message
    // later.
    GameApp::SetReloginAction([relogin] { netManager().Send().LOGIN(relogin); });

    CommonTip("与游戏服务器连接成功,进入连接模式");
    const auto localTime = SqlManager::GetLastUpdateTime();
    Engine::Log::Info(fmt::format("服务器时间:{0} 本地时间:{1}", rsp.data_time(), localTime));
    // Only a strictly newer server save is offered: local 100 against server 120 asks the player,
    // while 120 against 120 goes straight in.
    if (localTime < rsp.data_time()) return OfferServerSave(rsp.game_data());
    LoginLocally();
}
