#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fuzz/targets/Dice.h"
#include "fuzz/targets/Script.h"

/// Changes that keep an input well formed. They favour numbers that mean something to the game (small counts
/// and guids, identifiers from the tables) and the ends of the integer types.
namespace Fuzz {

/// Sets, adds to or clears one field, at any depth.
void MutateMessage(Protocol::Message& message, Dice& dice);

/// Inserts, repeats, removes or changes one message.
std::string MutateScript(std::string_view input, const Protocol::CodeTable& codes, Direction direction,
                         Dice& dice);

/// Replaces, repeats or removes one value. Nothing if the text is not JSON.
std::optional<std::string> MutateJson(std::string_view text, Dice& dice);

}  // namespace Fuzz
