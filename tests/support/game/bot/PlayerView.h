#pragma once

#include <vector>

#include "config/ConfigManager.h"
#include "protocol/GameProtocol.pb.h"
#include "protocol/Message.h"

namespace Bot {

/// All that a client knows about its player: the sign-in data with every later push applied.
class PlayerView {
public:
    /// Takes any message; those that are no push change nothing.
    void Apply(const Protocol::Message& message);
    /// What distinguishes the records of two views, whatever their order. Empty if nothing does.
    std::string Differences(const PlayerView& other) const;

    const GameProtocol::SYNC_ALL_DATA& data() const { return data_; }
    const GameProtocol::PB_ROLE& role() const { return data_.role(); }
    /// Who stands on the player's node of the world map.
    const GameProtocol::PB_MAP_NODE_INFO& node() const { return node_; }
    const GameProtocol::PB_BATTLE_PLAN& Plan() const;

    GameProtocol::PB_LEVEL Track(LevelType type) const;
    int Level(LevelType type = LevelType::Cultivation) const;
    int Realm() const { return ConfigManager::Level2State(Level()); }
    const StateInfoConfig& Limits() const { return ConfigManager::Require<StateInfoConfig>(Realm()); }

    /// An empty stack for an item that is not in the bag.
    GameProtocol::PB_ITEM Stack(int itemId) const;
    int Count(int itemId) const { return static_cast<int>(Stack(itemId).count()); }
    /// The kinds of item in the bag.
    std::vector<const ItemInfoConfig*> Bag() const;
    bool MeetsLimits(const ItemInfoConfig& item) const;
    /// Whether the item teaches a skill, recipe or gong fa that the player has already.
    bool Knows(const ItemInfoConfig& book) const;

private:
    GameProtocol::SYNC_ALL_DATA data_;
    GameProtocol::PB_MAP_NODE_INFO node_;
};

/// A copy to walk through while pushes change the list itself.
template <class Record>
std::vector<Record> Copy(const google::protobuf::RepeatedPtrField<Record>& records) {
    return {records.begin(), records.end()};
}

}  // namespace Bot
