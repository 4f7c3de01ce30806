#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "protocol/GameProtocol.pb.h"
#include "scenes/battle/BattleUnitMono.h"

namespace RoundBattle::Client {

struct BattleConst {
    /// The slots of a side.
    static constexpr int MAX_COUNT = 10;
};

/// The unit objects of one side, each made for one battle on the point of its slot.
class BattleFormation {
public:
    using Unit = Engine::Handle<BattleUnitMono>;
    using Creator = std::function<Unit(const Engine::Node& parent)>;

    /// The children of `side` are the points, in the order of the slots.
    BattleFormation(const Engine::Node& side, Creator createBattleUnitMono);

    /// A member beyond the last point is logged and left out.
    void SetFormation(const GameProtocol::PB_BATTLE_FORMATION& formation);
    Unit CreateUnit(int index);
    void Clear();

    /// Absent for an empty slot.
    const std::array<Unit, BattleConst::MAX_COUNT>& battleUnitMonos() const { return battleUnitMonos_; }

private:
    Creator createBattleUnitMono_;
    std::vector<Engine::Node> points_;
    std::array<Unit, BattleConst::MAX_COUNT> battleUnitMonos_;
};

}  // namespace RoundBattle::Client
