/*
 * Parses reward and material entries of table cells into item ids and counts. The entry
 * constructors share ReadItemEntry, which splits at commas, converts the leading numbers and looks
 * up the item. Too few numbers throw, while an unknown item is only logged.
 */
#include "config/BaseConfig.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "config/ConfigManager.h"
#include "core/random/Random.h"
#include "core/services/Debug.h"
#include "core/text/StringExtend.h"
#include "engine/TypeName.h"

namespace {

/// The first `Count` numbers of an entry that begins with an item id. An unknown item is only reported.
template <std::size_t Count>
std::array<int, Count> ReadItemEntry(std::string_view entry, std::string_view entryClass) {
    const auto pieces = StringExtend::Split(entry, ',');
    // Pieces beyond Count are ignored: with a Count of 3, "7,1,5,9" gives 7, 1 and 5.
    if (pieces.size() < Count) {
        throw std::invalid_argument(fmt::format("{} needs {} numbers: \"{}\"", entryClass, Count, entry));
    }
    std::array<int, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) numbers[i] = StringExtend::GetInt(pieces[i]);

    if (!ConfigManager::GetConfig<ItemInfoConfig>(numbers[0])) {
        GameLogic::Debug::LogError(fmt::format("{} 配置错误: 道具不存在:{}", entryClass, numbers[0]));
    }
    return numbers;
}

}  // namespace

BaseConfig::RangeReward::RangeReward(std::string_view entry) {
    const auto numbers = ReadItemEntry<3>(entry, "RangeReward");
    // All three are int, so a wrong order here would still compile. "7,1,5" is item 7 with counts
    // from 1 to 5.
    std::tie(itemId, minCount, maxCount) = std::tuple_cat(numbers);
}

std::optional<int> BaseConfig::RangeReward::Random() const {
    const int count = ZelvoEngine::Random::Next(minCount, maxCount);
    // With the range 0 to 3, a draw of 0 gives nothing and a draw of 2 gives 2.
    return count > 0 ? std::optional(count) : std::nullopt;
}

BaseConfig::ProbabilityRangeReward::ProbabilityRangeReward(std::string_view entry) {
    const auto numbers = ReadItemEntry<4>(entry, "ProbabilityRangeReward");
    std::tie(itemId, minCount, maxCount, value) = std::tuple_cat(numbers);
}

BaseConfig::MadeMat::MadeMat(std::string_view entry) {
    const auto numbers = ReadItemEntry<2>(entry, "MadeMat");
    std::tie(itemId, count) = std::tuple_cat(numbers);
}

void BaseConfig::ThrowNotLoaded() const {
    // typeid of *this names the derived row type, because BaseConfig has virtual functions.
    throw std::runtime_error(
        fmt::format("{} {} did not load completely", Engine::TypeName(typeid(*this)), Id));
}
