#include "config/tables/TowerInfoConfig.h"

#include <fmt/format.h>

#include "config/tables/CellParsing.h"
#include "engine/Log.h"

void TowerInfoConfig::OnLoad() {
    if (Reward.empty()) {
        Engine::Log::Error(fmt::format("TowerInfoConfig配置错误:{}", Id));
        return;
    }
    rewards_ = CellParsing::StrictEntries<ProbabilityRangeReward>(Reward);
}
