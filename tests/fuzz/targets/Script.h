#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/codes/CodeTable.h"

namespace Fuzz {

/// One message of a script. Written one after another, the steps are the frames of a link.
struct Step {
    std::int32_t code;
    std::string bytes;

    bool operator==(const Step&) const = default;
};
using Script = std::vector<Step>;

/// Which message of a route a script carries: `&Route::request` or `&Route::reply`.
using Direction = Protocol::Route::Prototype Protocol::Route::*;

/// The step of a message that is given by its route's name and in JSON.
Step StepOf(const Protocol::CodeTable& codes, Direction direction, std::string_view name,
            std::string_view json);

std::string WriteScript(std::span<const Step> steps);
/// The steps up to the first frame that is incomplete, or longer than a link allows.
Script ReadScript(std::string_view bytes);

/// A visit to every feature, in requests that suit `Rig::player`.
Script Tour();

}  // namespace Fuzz
