/*
 * Shows the ranking with the player's own score, challenges left and gold, and asks the server for
 * opponents when the player wants to fight. There are two ways to a battle: a tap on a listed
 * role, whose reply goes to Ranking::McCsRankBattle, and the challenge button, whose reply opens
 * RankRandomPage.
 */
#include "ui/pages/rank/RankPage.h"

#include "engine/Log.h"
#include "net/online/RankManager.h"
#include "ui/pages/rank/RankRandomPage.h"
#include "ui/pages/rank/Ranking.h"

void RankPage::OnOpen() {
    BindClose();
    BindHelp({{"仙战赛季", "每小时刷新一次"},
              {"挑战次数", "每个赛季拥有10次机会"},
              {"仙战积分",
               "每次胜利都能获取一定数量的仙战积分,赛季结束后根据排名可以获取一定数量的仙战积分,"
               "仙战积分在后续版本可以兑换稀有道具"}});
    SetButtonAction("content/bottom/btnChallenge", Challenge);
    Refresh();
    // Kept out of Refresh, so that coming back to the page does not ask for the top of the list
    // again.
    ScrollToTop("content/list");
}

BasePage::Events RankPage::GetChatEvents() {
    return {netManager().Receive().Regist(Ranking::McCsRankBattle),
            RegistOnline(&RankPage::McCsRankGetRandomTarget)};
}

void RankPage::Refresh() {
    auto roles = ZelvoEngine_Chat::RankManager::GetList();
    // Logged before the list is moved into ShowRoles.
    Engine::Log::Info(std::to_string(roles.size()));
    Ranking::ShowRoles(*this, std::move(roles));

    const auto user = Ranking::Standing();
    SetInfoRows("content/bottom/listContent", {{"当前积分:", std::to_string(user.rank_score())},
                                               {"挑战次数:", std::to_string(user.rank_count())},
                                               {"仙战积分:", std::to_string(user.rank_gold())}});
}

void RankPage::Challenge() {
    if (Ranking::CheckChallengesLeft()) netManager().Send().RANK_GET_RANDOM_TARGET();
}

void RankPage::McCsRankGetRandomTarget(const GameProtocol2::CS_RANK_GET_RANDOM_TARGET_RSP& rsp) {
    // An empty reply has already been reported by CheckTargets, and opens no page.
    if (Ranking::CheckTargets(rsp)) OpenPage<RankRandomPage>(rsp);
}
