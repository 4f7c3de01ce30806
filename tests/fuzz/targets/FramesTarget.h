#pragma once

#include "fuzz/targets/Rig.h"
#include "fuzz/targets/Target.h"

namespace Fuzz {

/// The bytes from the online server. They must give the same frames however they are cut up on the way, and
/// the frames go on to the online client and its stores.
class FramesTarget final : public Target {
public:
    bool Run(std::string_view input) override;
    std::vector<std::string> Seeds() const override;
    std::optional<std::string> Mutate(std::string_view input, Dice& dice) const override;

private:
    Rig rig_;
};

}  // namespace Fuzz
