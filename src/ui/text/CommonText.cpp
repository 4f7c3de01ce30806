/*
 * Small text helpers shared by the pages: colour tags, colour lookups and shortened amounts. Unfit
 * input is treated differently by each: a bad colour text throws, whereas an unknown map unit type
 * is logged and shown in white.
 */
#include "ui/text/CommonText.h"

#include <fmt/format.h>

#include "config/GameColor.h"
#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"

std::string GetColorText(std::string_view content, Engine::Color color) {
    return fmt::format("<color=#{0}>{1}</color>", color.ToHex(), content);
}

Engine::Color ParseColor(std::string_view html) {
    if (const auto color = Engine::Color::Parse(html)) return *color;
    throw std::invalid_argument(fmt::format("Not a colour: {}", html));
}

std::string GetQualityColor(ConfigId quality) {
    return GameColor::GetQualityColor(quality.value);
}

std::string GetColorByUnit(const PB_MAP_UNIT& unit) {
    switch (static_cast<MapUnitType>(unit.type())) {
        case MapUnitType::Monster: return GameColor::Red;
        case MapUnitType::Player:
        case MapUnitType::Npc: return GameColor::Blue;
        case MapUnitType::Plant: return GameColor::Green;
        default: Engine::Log::Error(fmt::format("TODO:{}", unit.type())); return GameColor::White;
    }
}

std::string GetMoneyText(std::int32_t number) {
    // The largest unit must come first, because the loop stops at the first one that fits.
    static constexpr std::pair<std::int32_t, std::string_view> Units[] = {
        {100'000'000, "亿"}, {1'000'000, "百万"}, {10'000, "万"}, {1'000, "千"}};
    for (const auto& [unit, name] : Units) {
        // A tenth of the unit turns the remainder into one digit: 12345 gives 12345 / 10000 = 1
        // and 2345 / 1000 = 2, hence "1.2万". Amounts below 1000, negative ones included, are
        // printed in full.
        if (number >= unit) return fmt::format("{}.{}{}", number / unit, number % unit / (unit / 10), name);
    }
    return std::to_string(number);
}
