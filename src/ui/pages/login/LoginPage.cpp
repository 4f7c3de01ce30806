#include "ui/pages/login/LoginPage.h"

#include "client/GameApp.h"
#include "client/GameCache.h"
#include "client/phone/GameReport.h"
#include "core/text/Utf8.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "protocol/codes/ShortNames.h"
#include "store/SqlManager.h"
#include "ui/pages/hub/MainPage2.h"
#include "ui/pages/login/CreatePage.h"

namespace {

constexpr std::uint32_t LoginByPlatform = 2;
constexpr std::uint32_t LoginByIssuedPassword = 3;

/// The folder of a file as the player is told it: the data folder by that name, any other one with the middle
/// of a long path left out, so that the notice fits the screen.
std::string FolderOf(const std::filesystem::path& file) {
    constexpr std::size_t shown = 40;
    constexpr std::size_t head = 16;
    const auto folder = file.parent_path().lexically_normal();
    if (folder == Engine::Runtime::environment().dataFolder.lexically_normal()) return "数据文件夹";

    const auto letters = Utf8::Decode(Utf8::Sanitize(folder.string()));
    if (letters.size() <= shown) return "文件夹 " + Utf8::Encode(letters);
    return fmt::format("文件夹 {}…{}", Utf8::Encode(letters.substr(0, head)),
                       Utf8::Encode(letters.substr(letters.size() - (shown - head))));
}

}  // namespace

std::string SetAsideNotice(const SqlManager::SetAside& found) {
    const auto name = Utf8::Sanitize(found.damaged.filename().string());
    const auto where = FolderOf(found.damaged);
    if (found.isSpareOpened) {
        return fmt::format("已改用上一次的存档,进度稍有回退。\n受损的存档留在{}中:\n{}", where, name);
    }
    if (!found.spare.empty()) {
        return fmt::format("上一次的存档也已受损,只能重新开始。\n两份存档都留在{}中:\n{}\n{}", where, name,
                           Utf8::Sanitize(found.spare.filename().string()));
    }
    return fmt::format("存档无法读取,只能重新开始。\n受损的存档留在{}中:\n{}", where, name);
}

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
    if (const auto found = SqlManager::TakeSetAside())
        OpenCommonNoticePage("存档受损", SetAsideNotice(*found));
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
