#pragma once

#include "fuzz/targets/Mutations.h"
#include "fuzz/targets/Rig.h"
#include "fuzz/targets/Target.h"

namespace Fuzz {

/// A target whose input is the text of a store.
class StoreTarget : public Target {
public:
    std::vector<std::string> Seeds() const override { return {rig_.player()}; }
    std::optional<std::string> Mutate(std::string_view input, Dice& dice) const override {
        return MutateJson(input, dice);
    }

protected:
    Rig rig_;
};

/// The text as the player's own save. If it signs in, it is taken through every feature, and what the game
/// then writes must sign in too.
class SaveTarget final : public StoreTarget {
public:
    bool Run(std::string_view input) override;

private:
    const Script tour_ = Tour();
};

/// The text as the save of a ranked opponent, which must leave the player's own save as it is.
class OpponentTarget final : public StoreTarget {
public:
    OpponentTarget();

    bool Run(std::string_view input) override;

private:
    std::string ownSave_;
};

}  // namespace Fuzz
