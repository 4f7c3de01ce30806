#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "protocol/GameProtocol.pb.h"
#include "ui/framework/PageTypes.h"

/// The name, and after it the refine count of a refined piece.
std::string GetEquipName(const GameProtocol::PB_EQUIP& equip);
/// The name, and after it a mark if the player knows what the item teaches.
std::string GetItemName(const ItemInfoConfig& config);
/// What a reward is made of; an item's name is in its colour. Nothing for an unknown kind, which is logged.
std::optional<std::string> GetRewardName(const GameProtocol::PB_REWARD& reward);

std::string GetItemDesc(const ItemInfoConfig& config);
/// What a gong fa book teaches; empty for any other item.
std::string GetExptendDes(const ItemInfoConfig& config);
std::vector<InfoRow> GetItemInfos(const ItemInfoConfig& config);
std::string GetEffectName(const ItemInfoConfig& config);
/// The item's use limits, with those that the player does not meet in red.
std::string GetLimitName(const ItemInfoConfig& config);

bool CheckLimit(const ItemInfoConfig::ItemUseLimit& limit);
/// Whether the player meets every use limit.
bool CheckUseItem(const ItemInfoConfig& config);
