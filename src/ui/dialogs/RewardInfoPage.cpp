/*
 * Shows each reward in a row of its own, drawn by `SetCommonReward`.
 */
#include "ui/dialogs/RewardInfoPage.h"

#include "protocol/codes/ShortNames.h"

void RewardInfoPage::OnOpen(std::vector<PB_REWARD> rewards) {
    BindClose();
    SetItemList("content/rewards", std::move(rewards),
                [this](const PB_REWARD& reward, const Node& row) { SetCommonReward(row, reward); });
}
