#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "config/GameEnums.h"
#include "config/attributes/BattleStat.h"
#include "protocol/GameProtocol.pb.h"

class BattleAttrNumberConfig;
class GongFaInfoConfig;
class MonsterInfoConfig;

/// A fighter's 26 attributes, and the rules that derive them from levels, pets, equipment and gong fa.
/// The session and the attribute panels use the same builders, so they always show the same numbers.
class GameBattleAttr {
public:
    struct PetParts;
    using Entry = std::pair<BattleAttrType, BattleStat>;

    /// Throws for an unknown type that was never written.
    BattleStat operator[](BattleAttrType type) const {
        return IndexOf(type) < values_.size() ? values_[IndexOf(type)] : GetExtra(type);
    }
    /// A type outside the 26 is kept and listed, but takes no part in any sum.
    void Set(BattleAttrType type, BattleStat stat);
    /// Writes an attribute as another player's snapshot gives it, rounded to single precision.
    void SetSnapshotValue(std::uint32_t type, std::uint32_t value);
    /// The 26 in ascending order, then any others in the order of their writing.
    std::vector<Entry> GetEntries() const;

    /// Makes a fighter that outlasts any battle and hurts nobody.
    void BattleTest();
    /// One line for each attribute that is not zero.
    std::string ToString() const;

    friend GameBattleAttr operator+(const GameBattleAttr& a, const GameBattleAttr& b);
    /// Scales the modified values, so the result has no modifiers.
    friend GameBattleAttr operator*(const GameBattleAttr& attr, float factor);
    friend bool operator==(const GameBattleAttr&, const GameBattleAttr&) = default;

    static GameBattleAttr GetGameBattleAttr() { return {}; }

    /// What a level gives to a character, monster or pet.
    static GameBattleAttr GetGameBattleAttr(int level);
    static GameBattleAttr GetGameBattleAttr(const BattleAttrNumberConfig& baseAttr);

    /// A monster: its level's set and, above the ordinary quality, its quality share.
    static GameBattleAttr GetGameBattleAttr(int level, const MonsterInfoConfig& monster,
                                            GameQualityType quality);
    /// The quality share: `extraValue` ten-thousandths, split among the attributes of the monster's kind.
    static GameBattleAttr GetGameBattleAttr(const MonsterInfoConfig& monster,
                                            const BattleAttrNumberConfig& baseAttr, int extraValue);

    /// A pet: the sum of its parts.
    static GameBattleAttr GetGameBattleAttr(const GameProtocol::PB_PET& pet);
    static PetParts GetPetParts(const GameProtocol::PB_PET& pet);
    /// A pet's aptitudes, each a percentage of the level's number.
    static GameBattleAttr GetGameBattleAttr(
        const google::protobuf::RepeatedPtrField<GameProtocol::PB_PET_ATTR>& attrs,
        const BattleAttrNumberConfig& baseAttr);

    /// One piece of equipment with its refining bonus.
    static GameBattleAttr GetGameBattleAttr(const GameProtocol::PB_EQUIP& equip);

    /// A fully practised gong fa.
    static GameBattleAttr GetGameBattleAttr(const GongFaInfoConfig& config);
    /// A gong fa as far as it has been practised.
    static GameBattleAttr GetGameBattleAttr(const GameProtocol::PB_GONGFA& gongFa);

    static GameBattleAttr GetGameBattleAttr(const GameProtocol::PB_SHARE& share);

    /// The sum over a list of equipment or gong fa messages, held by value or by pointer.
    template <std::ranges::range Records>
    static GameBattleAttr GetGameBattleAttr(const Records& records) {
        GameBattleAttr sum;
        for (const auto& record : records) {
            if constexpr (requires { *record; }) {
                sum = sum + GetGameBattleAttr(*record);
            } else {
                sum = sum + GetGameBattleAttr(record);
            }
        }
        return sum;
    }

private:
    static std::size_t IndexOf(BattleAttrType type) { return static_cast<std::size_t>(type) - 1; }
    BattleStat GetExtra(BattleAttrType type) const;

    std::array<BattleStat, AllBattleAttrTypes.size()> values_{};
    std::vector<Entry> extras_;
};

/// A pet's attributes by their source, as the pet panel lists them.
struct GameBattleAttr::PetParts {
    GameBattleAttr levelAttr;
    GameBattleAttr raceAttr;
    GameBattleAttr aptitudeAttr;
};
