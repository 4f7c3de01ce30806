/*
 * Turns a target's name into a new object that the caller owns, and ends the process with a
 * message when a stated promise fails.
 */
#include "fuzz/targets/Target.h"

#include <cstdlib>
#include <iostream>

#include "fuzz/targets/FramesTarget.h"
#include "fuzz/targets/RequestsTarget.h"
#include "fuzz/targets/ShareTarget.h"
#include "fuzz/targets/StoreTargets.h"

namespace Fuzz {

// TargetNames repeats these five names, so a new target has to be entered in both places.
std::unique_ptr<Target> CreateTarget(std::string_view name) {
    if (name == "share") return std::make_unique<ShareTarget>();
    if (name == "save") return std::make_unique<SaveTarget>();
    if (name == "opponent") return std::make_unique<OpponentTarget>();
    if (name == "frames") return std::make_unique<FramesTarget>();
    if (name == "requests") return std::make_unique<RequestsTarget>();
    return nullptr;
}

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    std::cerr << "Broken promise: " << promise << std::endl;
    std::abort();
}

}  // namespace Fuzz
