#pragma once

#include <cstdint>
#include <string>

#include "protocol/GameProtocol.pb.h"
#include "ui/framework/PageControls.h"

/// The number that rises from a unit that is struck, in one of the styles "normal", "crit" and "miss".
class DamageText : public Engine::Component {
public:
    /// Shows the outcome of a blow over `target` for a second, with a pooled copy under `parent`. A number
    /// that is still shown over the same target goes at once: the blows of a multi-hit come faster than a
    /// number lives, and two on one place could be read as neither.
    static void Show(const Node& parent, const Node& target,
                     const GameProtocol::PB_SKILL_DAMAGE_RESULT& blow);

    void HideAll();
    void Miss();
    void Normal(std::uint32_t value, std::uint32_t damageType, std::uint32_t elementType);
    void Crit(std::uint32_t value, std::uint32_t damageType, std::uint32_t elementType);

    /// Such as "火系法术". An unknown type is logged, and its word left out.
    static std::string GetTypeString(std::uint32_t damageType, std::uint32_t elementType);

private:
    /// Ends the number if it is still shown over `target`.
    void GiveWayOver(const Node& target);
    Node ShowStyle(const char* style);
    void ShowNumber(const char* style, std::uint32_t value, const std::string& caption);

    Node target_;
    double shownAt_ = 0;  ///< in game seconds
};
