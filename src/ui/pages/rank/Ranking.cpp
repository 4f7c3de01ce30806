/*
 * Leads from a list of roles to the page where one of them is fought. ShowRoles gives each row a
 * tap that runs FetchOpponent, and the reply goes to McCsRankBattle, which reads the save, builds
 * the opponent and opens RankInfoPage. Nothing is stored here between those steps, so a page that
 * calls ShowRoles also has to register McCsRankBattle.
 */
#include "ui/pages/rank/Ranking.h"

#include "core/text/Utf8.h"
#include "engine/Log.h"
#include "engine/view/Markup.h"
#include "game/rank/RankCommon.h"
#include "net/online/UserManager.h"
#include "ui/pages/rank/RankInfoPage.h"

namespace Ranking {
namespace {

using GameLogic::DB_Role;
using GameLogic::RankData;
using GameProtocol2::PB_RANK_ROLE;
using ZelvoEngine_Chat::UserManager;

/// Seconds to wait for an opponent's save.
constexpr float FetchTimeout = 3;

std::string Shortened(std::string_view name) {
    return std::string(Utf8::Left(name, ZelvoEngine_Chat::MaxNameLength));
}

bool IsPlayer(std::int64_t guid) {
    // Without a user, no guid counts as the player's own.
    return UserManager::user() && UserManager::user()->guid() == guid;
}

void FetchOpponent(std::int64_t guid) {
    // Stops a tap on the player's own row before the loading page opens or a request goes out.
    if (IsPlayer(guid)) return CommonTip("不能查询自己");

    OpenNetLoadingPage("正在获取目标数据...", FetchTimeout, [] { ErrorTip("请求数据超时"); });
    GameProtocol2::CS_RANK_BATTLE_REQ req;
    req.set_guid(guid);
    BasePage::netManager().Send().RANK_BATTLE(req);
}

/// Null for a save that could not be shown or fought.
std::shared_ptr<const RankData> BuildOpponent(std::shared_ptr<const JsonSql> save, DB_Role role) {
    // Shortened before Init takes the role, so that whatever reads the name from the opponent
    // later gets the short one.
    role.name = Shortened(role.name.value_or(""));
    const auto opponent = std::make_shared<RankData>();
    const bool isSound = Engine::Log::Guard([&] {
        opponent->Init(std::move(save), std::move(role));
        // The results of this line and the next are dropped. They are tried here so that a level
        // without config, or a save that makes no formation, is refused now and not in the middle
        // of a page or battle.
        ConfigManager::Require<GradeInfoConfig>(opponent->GetRoleLevel());
        GameLogic::RankCommon::GetRankFormation(*opponent);
    });
    return isSound ? opponent : nullptr;
}

void RejectOpponent(const std::string& tip, std::string_view logLine) {
    ErrorTip(tip);
    Engine::Log::Error(logLine);
}

}  // namespace

GameProtocol2::PB_USER Standing() {
    // An empty message has 0 in its number fields, so without a user CheckChallengesLeft refuses.
    return UserManager::user().value_or(GameProtocol2::PB_USER());
}

bool CheckChallengesLeft() {
    const bool hasAny = Standing().rank_count() > 0;
    if (!hasAny) CommonTip("已经没有挑战次数了");
    return hasAny;
}

bool CheckTargets(const GameProtocol2::CS_RANK_GET_RANDOM_TARGET_RSP& rsp) {
    const bool hasAny = !rsp.rank_roles().empty();
    if (!hasAny) ErrorTip("找不到可以挑战的目标");
    return hasAny;
}

void ShowRoles(BasePage& page, std::vector<PB_RANK_ROLE> roles) {
    // Taken before the call below, because the list is moved into the callback there and arguments
    // have no fixed order of evaluation.
    const auto count = static_cast<int>(roles.size());
    // The callback owns the list, so rows can be drawn after this function returns. The page is
    // held by reference and must outlive it.
    page.SetItemList("content/list", count, [&page, list = std::move(roles)](int index, const Node& row) {
        const auto& role = list.at(index);
        // Cut before it is made literal, so that the limit counts only the characters of the name
        // itself.
        const auto name = Engine::Markup::Literal(Shortened(role.name()));
        page.SetTextContent(row / "index/txtIndex", index + 1);
        page.SetTextContentAndColor(row / "txtName", fmt::format("Lv.{0} {1}", role.lv(), name),
                                    IsPlayer(role.guid()) ? GameColor::Red : GameColor::Grey);
        page.SetTextContent(row / "txtState", role.score());
        page.SetButtonAction(row, [guid = role.guid()] { FetchOpponent(guid); });
    });
}

void McCsRankBattle(const GameProtocol2::CS_RANK_BATTLE_RSP& rsp) {
    if (ReportRefusal(rsp, "挑战目标错误:")) return;

    // A text that cannot be read gives an empty store, which has no role either.
    bool isRead = false;
    const auto save = JsonSql::GetJsonSql(rsp.data(), {}, isRead);
    const auto role = save->SelectOne<DB_Role>();
    if (!role) return RejectOpponent("挑战目标错误,角色不存在", "角色不存在");

    const auto opponent = BuildOpponent(save, *role);
    if (!opponent) return RejectOpponent("挑战目标错误,构建失败", "jsonSql 创建失败");
    Navigation::OpenPage<RankInfoPage>({opponent, rsp.score(), rsp.encrypted(), rsp.seed()});
}

}  // namespace Ranking
