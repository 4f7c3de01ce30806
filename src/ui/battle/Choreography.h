#pragma once

#include <map>
#include <utility>
#include <vector>

#include "ui/battle/Fighter.h"

/// Acts out the turns of a battle record on the cards of its fighters. Every battle view plays this one
/// choreography, each at its own tempo. A view stops its routines before it clears or replaces it.
class Choreography {
public:
    using Blow = GameProtocol::PB_SKILL_DAMAGE_RESULT;
    using Blows = std::vector<Blow>;

    static constexpr std::uint32_t AtkTeamId = 1;
    static constexpr std::uint32_t DefTeamId = 2;
    /// The room that an attacker leaves between its card and its target's: none. Each side shows the other
    /// its icons, so the lunge goes over the target's icon and leaves its name and health in view, and the
    /// names of the attacker's own front row stay clear of it even as it winds back to swing.
    static constexpr float Gap = 0;
    /// A sweep winds further back before it strikes, so it stops over the target's edge.
    static constexpr float SweepGap = -20;

    // Seconds at speed 1.
    static constexpr float RunTime = 0.5f;
    static constexpr float SwingTime = 1;
    static constexpr float LeapTime = 0.2f;
    static constexpr float SweepTime = 0.8f;
    /// Each way of a multi-hit, at any speed.
    static constexpr float DashTime = 0.25f;

    struct Tempo {
        /// Divides the times of an attack run and of a sweep. The swings of a multi-hit are twice as fast.
        float speed = 1;
        /// Runs for every blow.
        Action soundCue{};
    };

    /// Where an attacker stands to strike the card `mark`, with `gap` between the two cards, which are of one
    /// size: below it when it comes from below.
    static Engine::Vector2 StandingPoint(const Node& mark, bool fromBelow, float gap = Gap);

    /// Attackers and numbers move over `stage`; the skills' names appear under `banners`.
    Choreography(Node stage, Node banners, Tempo tempo);

    /// Gives a unit its card, and shows its health there.
    Fighter& Enlist(std::uint32_t team, std::uint32_t index, Node card, GameProtocol::PB_BATTLE_UNIT unit);
    /// Enlists a side on the cards "BattleNode" of the rows of `side`, made from its template "card" where a
    /// row has none yet, and hides those of its empty slots.
    void SetFormation(std::uint32_t team, const Node& side,
                      const GameProtocol::PB_BATTLE_FORMATION& formation, void (Fighter::*show)() const);
    /// Null for a slot without a unit. Any team but the attack side's means the defence side.
    Fighter* FindUnit(std::uint32_t team, std::uint32_t index);
    /// Sends the fighters back to their slots, and forgets them.
    void Clear();

    /// The events of a round, one after another.
    Routine PlayRound(GameProtocol::PB_BATTLE_ROUND_INFO round);

    // The ways to strike. A blow from or at a slot without a unit is logged and left out.

    /// Runs up to the target, strikes once and runs back.
    Routine NormalAtk(Blow blow);
    /// Runs up to the first target, swings once for every blow and runs back.
    Routine MultiNormalAtk(Blows blows);
    /// Leaps to the middle of the screen and strikes all targets at once.
    Routine HorizontalAtk(Blows blows);
    /// Stays in its slot and throws a missile.
    Routine CreateSkill(Blow blow);

private:
    Routine PlaySkill(GameProtocol::PB_SKILL_ACTION_RESULT use);
    void ShowSkillName(const std::string& name, int quality) const;

    bool IsPlayable(const Blow& blow);
    Fighter& Attacker(const Blow& blow) { return *FindUnit(blow.atk_team(), blow.atk_unit_index()); }
    Fighter& Defender(const Blow& blow) { return *FindUnit(blow.def_team(), blow.def_unit_index()); }
    /// Where the attacker stands to deal the blow, with `gap` between its card and the one that it faces. A
    /// card in the back row is struck from in front of the card ahead of it, while that one stands.
    Engine::Vector2 StrikingPoint(const Blow& blow, float gap = Gap);
    void Strike(const Blow& blow);
    void Wound(const Blow& blow);

    Node stage_;
    Node banners_;
    Tempo tempo_;
    /// By whether they attack, and by slot.
    std::map<std::pair<bool, std::uint32_t>, Fighter> fighters_;
};

/// The text of a battle view's round counter.
std::string GetRoundText(int round);
