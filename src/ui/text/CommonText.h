#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/ConfigManager.h"
#include "engine/Color.h"
#include "protocol/GameProtocol.pb.h"

/// `content` inside a colour tag.
std::string GetColorText(std::string_view content, Engine::Color color);
/// Reads an html colour; throws for a text that is none.
Engine::Color ParseColor(std::string_view html);
std::string GetQualityColor(ConfigId quality);
std::string GetColorByUnit(const GameProtocol::PB_MAP_UNIT& unit);

/// A short amount with one truncated decimal: 1999 is "1.9千".
std::string GetMoneyText(std::int32_t number);

/// `describe(element)` of every element, a line each.
template <class Range, class Describe>
std::string JoinLines(const Range& elements, Describe describe) {
    std::string text;
    for (const auto& element : elements) text += std::invoke(describe, element) + '\n';
    if (!text.empty()) text.pop_back();
    return text;
}
