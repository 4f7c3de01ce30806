#pragma once

#include <optional>
#include <string>

#include "engine/view/Controls.h"
#include "protocol/GameProtocol.pb.h"
#include "ui/framework/PageTypes.h"

/// A unit of a battle record and the card that shows it. The card rests at the centre of its slot, and
/// leaves it to strike.
class Fighter {
public:
    Fighter(Node card, GameProtocol::PB_BATTLE_UNIT unit);

    const Node& card() const { return card_; }
    const GameProtocol::PB_BATTLE_UNIT& unit() const { return unit_; }
    Engine::Animation& body() const;

    /// The name alone.
    void ShowName() const;
    /// The level and the name, a beast's in the colour of its quality, and the icon.
    void ShowPortrait() const;
    void ShowHealth() const;
    /// Health stops at 0.
    void LoseHealth(std::uint32_t damage);

    /// Lifts the card over everything else below `stage`, and tells where it stands.
    Engine::Vector2 LeaveSlot(const Node& stage) const;
    /// Also ends a move that is under way.
    void ReturnToSlot() const;

private:
    /// As markup. Nothing for an unknown type of unit, which is logged.
    std::optional<std::string> Name() const;
    Engine::Text& Label(std::string_view path) const;

    Node card_;
    Node slot_;
    GameProtocol::PB_BATTLE_UNIT unit_;
};
