/*
 * Shows an opponent, fights the battle on the client and reports the outcome to the server. Fight
 * leaves the battle in record_, and McCsRankBattleOver uses it for both the replay and the result.
 * The old score and gold come from selfLast_, which is copied on opening, before a battle can
 * change them; the new scores come with the reply.
 */
#include "ui/pages/rank/RankInfoPage.h"

#include "core/text/AesTools.h"
#include "game/rank/RankCommon.h"
#include "ui/pages/fighter/FighterSheet.h"
#include "ui/pages/rank/RankResultPage.h"
#include "ui/pages/rank/Ranking.h"

namespace {

FighterSheet SheetOf(const GameLogic::RankData& opponent) {
    FighterSheet sheet{opponent.role().name.value_or(""), opponent.GetRoleLevel(),
                       opponent.GetMergeBattleAttr()};
    for (const auto& skill : opponent.GetCurEquipSkillConfigs()) {
        sheet.skills.push_back({static_cast<std::uint32_t>(skill->skillConfig->Id), skill->lv});
    }
    return sheet;
}

/// The server pushes the new gold apart from its reply, so that is read as late as can be.
void ShowOutcome(RankResultPageArg outcome) {
    outcome.selfCurGold = Ranking::Standing().rank_gold();
    Navigation::OpenTipPage2<RankResultPage>(std::move(outcome));
}

}  // namespace

void RankInfoPage::OnOpen(RankInfoPageArg arg) {
    arg_ = std::move(arg);
    selfLast_ = Ranking::Standing();
    // Drops the battle with an earlier opponent. If it stayed, a late reply would replay it under
    // the new opponent's name.
    record_.reset();

    BindClose();
    ShowFighter(*this, SheetOf(*arg_.rankData));
    SetInfoRows("content/bottom/listContent", {{"当前积分:", std::to_string(arg_.score)}});
    SetButtonAction("content/bottom/btns/btnBattle", [this] { Fight(); });
}

BasePage::Events RankInfoPage::GetChatEvents() {
    return {RegistOnline(&RankInfoPage::McCsRankBattleOver)};
}

void RankInfoPage::Fight() {
    if (!Ranking::CheckChallengesLeft()) return;

    record_ = GameLogic::RankCommon::Battle(*arg_.rankData);
    GameProtocol2::CS_RANK_BATTLE_OVER_REQ req;
    req.set_result(CreateBattleResult(record_->result().atk_is_win()));
    netManager().Send().RANK_BATTLE_OVER(req);
}

std::string RankInfoPage::CreateBattleResult(bool isWin) const {
    // The verdict comes first and the ticket follows with nothing between: a win with the ticket
    // "abc" encrypts "winabc".
    return AesTools2::EncryptString((isWin ? "win" : "lose") + arg_.encrypted, arg_.seed);
}

void RankInfoPage::McCsRankBattleOver(const GameProtocol2::CS_RANK_BATTLE_OVER_RSP& rsp) {
    if (ReportRefusal(rsp, "战斗产生异常:")) return;
    // A late reply about an earlier opponent finds no battle here.
    if (!record_) return;

    // Everything is copied into the callback, so the result does not depend on the page's fields
    // by the time the replay calls it. The new gold stays 0 here until ShowOutcome fills it in.
    const RankResultPageArg outcome{.isWin = record_->result().atk_is_win(),
                                    .targetName = arg_.rankData->role().name.value_or(""),
                                    .targetLastScore = arg_.score,
                                    .targetCurScore = rsp.target_score(),
                                    .selfLastScore = selfLast_.rank_score(),
                                    .selfCurScore = rsp.score(),
                                    .selfLastGold = selfLast_.rank_gold()};
    OpenBattlePage(*record_, [outcome] { ShowOutcome(outcome); });
}
