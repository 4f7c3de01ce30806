#include "core/text/ObjectExtend.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

std::string ZelvoGame::ObjectExtend::ToJson(const nlohmann::json& object) {
    std::string text;
    Engine::Log::Guard([&] { text = object.dump(2); });
    return text;
}
