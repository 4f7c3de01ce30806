#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ZelvoGame::ObjectExtend {

/// Indented JSON for a log line. What cannot be written is logged and gives an empty text.
std::string ToJson(const nlohmann::json& object);

}  // namespace ZelvoGame::ObjectExtend
