/*
 * Parses the Reward cell once on loading, passing the table's name and the row's id along.
 */
#include "config/tables/TowerInfoConfig.h"

#include "config/tables/CellParsing.h"

void TowerInfoConfig::OnLoad() {
    rewards_ = CellParsing::RequiredEntries<ProbabilityRangeReward>(Reward, "TowerInfoConfig", Id);
}
