/*
 * Keeps its own copy of the opponents it was opened with, since OnReFocus draws the list again
 * when the argument is gone. Taps on the rows and the reply they lead to are handled by Ranking.
 */
#include "ui/pages/rank/RankRandomPage.h"

#include "ui/pages/rank/Ranking.h"

void RankRandomPage::OnOpen(OpenArg rsp) {
    roles_.assign(rsp.rank_roles().begin(), rsp.rank_roles().end());
    BindClose();
    Refresh();
    ScrollToTop("content/list");
}

BasePage::Events RankRandomPage::GetChatEvents() {
    return {netManager().Receive().Regist(Ranking::McCsRankBattle),
            RegistOnline(&RankRandomPage::McCsRankGetRandomTarget)};
}

void RankRandomPage::Refresh() {
    Ranking::ShowRoles(*this, roles_);
}

void RankRandomPage::McCsRankGetRandomTarget(const GameProtocol2::CS_RANK_GET_RANDOM_TARGET_RSP& rsp) {
    Ranking::CheckTargets(rsp);
}
