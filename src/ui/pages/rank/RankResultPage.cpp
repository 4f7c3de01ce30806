/*
 * Turns the values from before and after a ranked battle into rows of text, and leaves for the hub
 * on a tap on the mask.
 */
#include "ui/pages/rank/RankResultPage.h"

#include <cstdlib>

#include "client/mirrors/RoleManager.h"
#include "engine/view/Markup.h"
#include "ui/pages/hub/MainPage2.h"

namespace {

std::vector<InfoRow> ChangesOf(const RankResultPageArg& arg) {
    // Widened first, because the scores are unsigned and a loss would wrap around. From 100 to 90
    // the gain is -10 and the row reads "100-10->90".
    const auto gain = std::int64_t{arg.selfCurScore} - arg.selfLastScore;
    std::vector<InfoRow> changes{{"仙战积分", fmt::format("{0}->{1}", arg.selfLastGold, arg.selfCurGold)},
                                 {RoleManager::role().name(),
                                  fmt::format("{0}{1:+}->{2}", arg.selfLastScore, gain, arg.selfCurScore)}};
    if (arg.isWin) {
        // The opponent is shown to lose what the player gains.
        changes.push_back(
            {arg.targetName, fmt::format("{0}{1}{2}->{3}", arg.targetLastScore, gain < 0 ? '+' : '-',
                                         std::abs(gain), arg.targetCurScore)});
    }
    return changes;
}

}  // namespace

void RankResultPage::OnOpen(RankResultPageArg arg) {
    SetButtonAction("mask", [] { SetConstPage<MainPage2>(); });
    SetActive("content/win", arg.isWin);
    SetActive("content/lose", !arg.isWin);
    SetItemList("content/rewards", ChangesOf(arg), [this](const InfoRow& change, const Node& row) {
        // The label can be a player's name and so goes through Literal; the value is built from
        // numbers above.
        SetTextContent(row / "txtName", Engine::Markup::Literal(change.label));
        SetTextContent(row / "txtCount", change.value);
    });
}
