#pragma once

#include "ui/framework/BasePage.h"

struct RankResultPageArg {
    bool isWin = false;
    std::string targetName;
    std::uint32_t targetLastScore = 0;
    std::uint32_t targetCurScore = 0;
    std::uint32_t selfLastScore = 0;
    std::uint32_t selfCurScore = 0;
    std::uint32_t selfLastGold = 0;
    std::uint32_t selfCurGold = 0;
};

/// How a ranked battle has moved the scores. It leads back to the hub.
class RankResultPage : public OpenArgPage<RankResultPageArg> {
    void OnOpen(RankResultPageArg arg) override;
};
