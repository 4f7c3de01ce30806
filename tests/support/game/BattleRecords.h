#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "protocol/GameProtocol.pb.h"

/// The occupied slots of one side of a battle record.
inline std::vector<GameProtocol::PB_BATTLE_UNIT> Fighters(const GameProtocol::PB_BATTLE_FORMATION& side) {
    std::vector<GameProtocol::PB_BATTLE_UNIT> fighters;
    for (const auto& unit : side.members()) {
        if (!unit.is_null()) fighters.push_back(unit);
    }
    return fighters;
}

inline std::vector<GameProtocol::PB_BATTLE_UNIT> Defenders(const GameProtocol::PB_BATTLE_RECORD& record) {
    return Fighters(record.start().def());
}

/// Type, first and second argument of each reward.
using RewardTriples = std::vector<std::array<std::int64_t, 3>>;

inline RewardTriples Triples(const google::protobuf::RepeatedPtrField<GameProtocol::PB_REWARD>& rewards) {
    RewardTriples triples;
    for (const auto& reward : rewards) triples.push_back({reward.type(), reward.arg1(), reward.arg2()});
    return triples;
}
