#pragma once

#include "fuzz/targets/Rig.h"
#include "fuzz/targets/Target.h"

namespace Fuzz {

/// A script of requests to the signed-in sample player. Whatever they do, the save must sign in afterwards.
class RequestsTarget final : public Target {
public:
    bool Run(std::string_view input) override;
    std::vector<std::string> Seeds() const override;
    std::optional<std::string> Mutate(std::string_view input, Dice& dice) const override;

private:
    Rig rig_;
};

}  // namespace Fuzz
