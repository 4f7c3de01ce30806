/*
 * Writes queued commands as readable text; a single move by (1, 0) becomes
 * Input:[{"type":0,"moveDelta":{"x":1,"y":0}}].
 */
#include "world/map/components/MotionComponents.h"

#include <fmt/format.h>

namespace ZelvoEngine::Example::Map {

std::string InputComponent::ToString() const {
    std::vector<std::string> entries;
    for (const auto& [type, delta] : inputDatas_) {
        // Doubled braces are how the format string spells a literal brace.
        entries.push_back(fmt::format(R"({{"type":{},"moveDelta":{{"x":{},"y":{}}}}})",
                                      static_cast<int>(type), delta.x, delta.y));
    }
    return fmt::format("Input:[{}]", fmt::join(entries, ","));
}

}  // namespace ZelvoEngine::Example::Map
