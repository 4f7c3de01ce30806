#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/targets/Dice.h"

namespace Fuzz {

/// One door through which outside input enters the game. Only one target can exist at a time.
class Target {
public:
    virtual ~Target() = default;

    /// Returns whether the game accepted the input. A fault ends the process.
    virtual bool Run(std::string_view input) = 0;
    /// Inputs that the game accepts.
    virtual std::vector<std::string> Seeds() const = 0;
    /// A change that keeps the structure of the input, if it has any left.
    virtual std::optional<std::string> Mutate(std::string_view input, Dice& dice) const = 0;
};

inline constexpr std::array<std::string_view, 5> TargetNames = {"share", "save", "opponent", "frames",
                                                                "requests"};

/// Null for an unknown name.
std::unique_ptr<Target> CreateTarget(std::string_view name);

/// Ends the process unless `holds`. An exception would not do, since the game catches those.
void Require(bool holds, std::string_view promise);

}  // namespace Fuzz
