#include "ui/pages/login/LoginPage.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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

/// The most columns of a folder's line in the notice, which fit the dialog's width.
constexpr std::size_t MostFolderColumns = 40;

/// The columns that a character takes in the dialog's text: two for the wide characters of Chinese, Japanese
/// and Korean, one for any other.
std::size_t ColumnsOf(char32_t letter) {
    const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    return within(0x1100, 0x115F) || within(0x2E80, 0xA4CF) || within(0xAC00, 0xD7A3) ||
                   within(0xF900, 0xFAFF) || within(0xFE30, 0xFE4F) || within(0xFF00, 0xFF60) ||
                   within(0xFFE0, 0xFFE6) || letter >= 0x20000
               ? 2
               : 1;
}

std::size_t Columns(std::u32string_view text) {
    std::size_t columns = 0;
    for (const auto letter : text) columns += ColumnsOf(letter);
    return columns;
}

/// The name with its middle left out for "…", if it takes more than `most` columns.
std::u32string CutInMiddle(const std::u32string& name, std::size_t most) {
    if (Columns(name) <= most) return name;
    std::size_t head = 0, tail = name.size(), columns = 1;
    for (bool isHead = true;; isHead = !isHead) {
        const auto next = ColumnsOf(isHead ? name[head] : name[tail - 1]);
        if (columns + next > most) break;
        columns += next;
        isHead ? ++head : --tail;
    }
    return name.substr(0, head) + U"…" + name.substr(tail);
}

/// The folder's path, in at most `MostFolderColumns` columns where it is longer: the first and the last names
/// stay, with as many of the names after the first and before the last as fit, and "…" for those left out
/// between them. The first or the last name that is too long by itself loses its own middle.
std::string Shortened(const std::filesystem::path& folder) {
    const auto path = Utf8::Decode(Utf8::Sanitize(folder.string()));
    if (Columns(path) <= MostFolderColumns) return Utf8::Encode(path);

    const std::u32string root = path.starts_with(U'/') ? U"/" : U"";
    std::vector<std::u32string> names;
    for (std::size_t at = root.size(); at < path.size();) {
        const auto end = std::min(path.find(U'/', at), path.size());
        if (end > at) names.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    if (names.empty()) return Utf8::Encode(root);
    const auto room = MostFolderColumns - root.size();
    if (names.size() < 2) return Utf8::Encode(root + CutInMiddle(names.front(), room));

    const std::u32string gap = U"/…/";
    auto first = CutInMiddle(names.front(), (room - gap.size()) / 2);
    auto last = CutInMiddle(names.back(), room - gap.size() - Columns(first));
    auto columns = root.size() + Columns(first) + gap.size() + Columns(last);
    // Names are taken from the two ends by turns, and from one alone once the next at the other does not fit.
    std::size_t next = 1, before = names.size() - 1;
    bool isFrontFull = false, isBackFull = false;
    for (bool isFront = true; next < before && !(isFrontFull && isBackFull); isFront = !isFront) {
        auto& isFull = isFront ? isFrontFull : isBackFull;
        if (isFull) continue;
        const auto& name = names[isFront ? next : before - 1];
        isFull = columns + Columns(name) + 1 > MostFolderColumns;
        if (isFull) continue;
        columns += Columns(name) + 1;
        if (isFront) {
            first += U'/' + name;
            ++next;
        } else {
            last = name + U'/' + last;
            --before;
        }
    }
    return Utf8::Encode(root + first + (next < before ? gap : std::u32string(U"/")) + last);
}

/// Where the notice says a file lies: the data folder by that name, said within the sentence, and any other
/// folder, as behind a link, on a line of its own. The folders are compared as the start compares them, so
/// that `--data-dir DIR/` is the data folder too.
std::string FolderOf(const std::filesystem::path& file) {
    const auto folder = file.parent_path();
    std::error_code error;
    if (std::filesystem::equivalent(folder, Engine::Runtime::environment().dataFolder, error))
        return "数据文件夹中:";
    return "这个文件夹中:\n" + Shortened(folder.lexically_normal());
}

/// What the player is told of the save that the start recovered: what became of it, and where it lies.
std::string RecoveryNotice(const SqlManager::Recovery& found) {
    using Kind = SqlManager::Recovery::Kind;
    if (found.kind == Kind::LoneSpareKept) {
        return fmt::format("存档在此期间回到了原处,游戏从它继续。\n上一次的存档另存在{}\n{}",
                           FolderOf(found.keptAs), Utf8::Sanitize(found.keptAs.filename().string()));
    }
    const auto name = Utf8::Sanitize(found.damaged.filename().string());
    const auto where = FolderOf(found.damaged);
    if (found.kind == Kind::SpareOpened) {
        return fmt::format("已改用上一次的存档,进度稍有回退。\n受损的存档留在{}\n{}", where, name);
    }
    if (found.kind == Kind::BothSetAside) {
        return fmt::format("上一次的存档也已受损,只能重新开始。\n两份存档都留在{}\n{}\n{}", where, name,
                           Utf8::Sanitize(found.spare.filename().string()));
    }
    return fmt::format("存档无法读取,只能重新开始。\n受损的存档留在{}\n{}", where, name);
}

/// The question of a spare found where the save is missing: the player may have removed the save to start
/// over, or lost it. Each line fits the dialog's width whole.
std::string LoneSpareQuestion(const SqlManager::Recovery& found) {
    return fmt::format(
        "没有找到存档,只找到了上一次的存档。\n继续上一次:从它接着玩,进度稍有回退。\n重新开始:创建新角色,"
        "上一次的存档\n另存在{}\n{}",
        FolderOf(found.keptAs), Utf8::Sanitize(found.keptAs.filename().string()));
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
    const auto found = SqlManager::TakeRecovery();
    if (!found) return;
    if (found->kind != SqlManager::Recovery::Kind::LoneSpareFound) {
        return OpenCommonNoticePage("存档受损", RecoveryNotice(*found));
    }
    const auto choose = [this](bool isGoingOn) {
        if (isGoingOn) {
            // A save that arrived meanwhile is the one played, and the player hears where the copy is kept.
            if (SqlManager::GoOnFromLoneSpare() != SqlManager::GoneOn::SaveArrived) return;
            if (const auto arrived = SqlManager::TakeRecovery()) {
                const bool isKept = arrived->kind == SqlManager::Recovery::Kind::LoneSpareKept;
                OpenCommonNoticePage(isKept ? "存档已回来" : "存档受损", RecoveryNotice(*arrived));
            }
            return;
        }
        if (!SqlManager::StartOverBesideLoneSpare()) {
            return OpenCommonNoticePage("无法重新开始", "上一次的存档无法另存,\n已改用它继续,进度稍有回退。");
        }
        Login();
    };
    OpenCommonChoicePage("找到上一次的存档", LoneSpareQuestion(*found), {"继续上一次", "重新开始"}, choose);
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
