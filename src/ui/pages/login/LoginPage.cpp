#include "ui/pages/login/LoginPage.h"

#include <filesystem>
#include <string>

#include "client/GameApp.h"
#include "client/GameCache.h"
#include "client/phone/GameReport.h"
#include "core/text/Utf8.h"
#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"
#include "store/SqlManager.h"
#include "ui/pages/hub/MainPage2.h"
#include "ui/pages/login/CreatePage.h"
#include "ui/pages/login/FolderOf.h"

namespace {

constexpr std::uint32_t LoginByPlatform = 2;
constexpr std::uint32_t LoginByIssuedPassword = 3;

/// What the player is told of the save that the start recovered: what became of it, and where it lies.
std::string RecoveryNotice(const SqlManager::Recovery& found) {
    // On two lines, since the one would leave its last character alone on the second.
    if (found.damaged.empty()) return "没有找到存档,\n已改用上一次的存档,进度稍有回退。";
    const auto name = Utf8::Sanitize(found.damaged.filename().string());
    const auto where = FolderOf(found.damaged);
    if (found.isSpareOpened) {
        return fmt::format("已改用上一次的存档,进度稍有回退。\n受损的存档留在{}\n{}", where, name);
    }
    if (!found.spare.empty()) {
        return fmt::format("上一次的存档也已受损,只能重新开始。\n两份存档都留在{}\n{}\n{}", where, name,
                           Utf8::Sanitize(found.spare.filename().string()));
    }
    return fmt::format("存档无法读取,只能重新开始。\n受损的存档留在{}\n{}", where, name);
}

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
    if (const auto found = SqlManager::TakeRecovery())
        OpenCommonNoticePage("存档受损", RecoveryNotice(*found));
}

void LoginPage::OnReFocus() {
    btnLogin_->SetActive(true);
}

BasePage::Events LoginPage::GetNetEvents() {
    return {Regist<CS_LOGIN_RSP>(&LoginPage::McCsLogin)};
}

BasePage::Events LoginPage::GetChatEvents() {
    return {RegistOnline<GameProtocol2::CS_LOGIN_RSP>(&LoginPage::McCsLogin)};
}

void LoginPage::Login() {
    btnLogin_->SetActive(false);
    netManager().SetAutoConnect(false);
    LoginLocally();
}

void LoginPage::LoginLocally() {
    isAnswered_ = false;
    send().LOGIN();
    // The session answers inside the call, or never.
    if (isAnswered_) return;
    btnLogin_->SetActive(true);
    ErrorTip("登录失败,请重试");
}

void LoginPage::OfferServerSave(std::string save) {
    const auto answer = [this, data = std::move(save)](bool isYes) {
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
    OpenTipPage<CreatePage>();
}

void LoginPage::McCsLogin(const GameProtocol2::CS_LOGIN_RSP& rsp) {
    if (rsp.ret() != 0) {
        CommonTip("与游戏服务器连接失败,进入离线模式");
        return Login();
    }

    if (rsp.type() == LoginByPlatform) pas_ = rsp.pas();
    GameProtocol2::CS_LOGIN_REQ relogin;
    relogin.set_type(LoginByIssuedPassword);
    relogin.set_pas(pas_);
    GameApp::SetReloginAction([relogin] { netManager().Send().LOGIN(relogin); });

    CommonTip("与游戏服务器连接成功,进入连接模式");
    const auto localTime = SqlManager::GetLastUpdateTime();
    Engine::Log::Info(fmt::format("服务器时间:{0} 本地时间:{1}", rsp.data_time(), localTime));
    if (localTime < rsp.data_time()) return OfferServerSave(rsp.game_data());
    LoginLocally();
}
