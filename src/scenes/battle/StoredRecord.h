#pragma once

#include <optional>

#include "engine/scene/GameObject.h"
#include "protocol/GameProtocol.pb.h"

/// Reads the battle record, in the JSON form of its message, from the text asset that the view of `holder`
/// names as its "battleInfo". Nothing if the asset is missing or is no record, which is logged.
std::optional<GameProtocol::PB_BATTLE_RECORD> ReadStoredRecord(const Engine::Node& holder);
