/*
 * Fills the page from one battle result: atk_is_win picks which of the win and lose panels is
 * shown, and each reward gets a row.
 */
#include "ui/battle/BattleResultPage.h"

#include "protocol/codes/ShortNames.h"
#include "ui/pages/hub/MainPage2.h"

void BattleResultPage::OnOpen(PB_BATTLE_RESULT result) {
    SetButtonAction("mask", [] { SetConstPage<MainPage2>(); });
    SetActive("content/win", result.atk_is_win());
    SetActive("content/lose", !result.atk_is_win());
    SetItemList("content/rewards", std::vector(result.rewards().begin(), result.rewards().end()),
                [this](const PB_REWARD& reward, const Node& row) { SetCommonReward(row, reward); });
}
