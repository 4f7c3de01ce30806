/*
 * Parses the list cells of recipes and herbs once at load, so that the getters only hand out
 * finished vectors.
 */
#include "config/tables/AlchemyTables.h"

#include "config/tables/CellParsing.h"

void AlchemyFormulaConfig::OnLoad() {
    mats_ = CellParsing::StrictEntries<MadeMat>(MatArray);
    rewards_ = CellParsing::StrictEntries<RangeReward>(Reward);
}

void PlantInfoConfig::OnLoad() {
    rewards_ = CellParsing::StrictEntries<RangeReward>(Reward);
}
