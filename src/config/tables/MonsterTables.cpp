/*
 * Resolves monster cells at load into skill pointers, attribute types, realms, weighted qualities
 * and drops. Later calls pick a quality or describe drops from that data. Malformed skill and
 * quality entries throw and name the row.
 */
#include "config/tables/MonsterTables.h"

#include <fmt/format.h>

#include <stdexcept>

#include "config/ConfigManager.h"
#include "config/tables/CellParsing.h"
#include "core/random/MathTools.h"

void MonsterInfoConfig::OnLoad() {
    std::vector<const SkillConfig*> skills;
    if (!Skills.empty()) {
        for (const auto& entry : StringExtend::SimpleSplit(Skills)) {
            if (entry.empty())
                throw std::invalid_argument(fmt::format("Monster {} has an empty skill entry", Id));
            // Only the first number of an entry counts, as the skill id. The pointer is stored
            // even when null, so users of the list must test it.
            skills.push_back(ConfigManager::GetConfig<SkillConfig>(entry.front()));
        }
    }
    skills_ = std::move(skills);
    attrTypes_ = CellParsing::Enumerators<BattleAttrType>(Attr, ',');
    states_ = StringExtend::GetIntArray(State, ',');
}

std::string MonsterInfoConfig::GetTypeString() const {
    return ConfigManager::GetMonsterTypeName(ToInt(Type));
}

std::string MonsterInfoConfig::GetRewardString(std::uint32_t lv, std::uint32_t quality) const {
    const auto* drops =
        ConfigManager::GetMonsterReward(*this, static_cast<int>(lv), static_cast<GameQualityType>(quality));
    // Having no drop list is an error here, unlike an empty list, which gives an empty text.
    if (!drops)
        throw std::out_of_range(
            fmt::format("Monster {} has no drops at level {} and quality {}", Id, lv, quality));

    std::string text;
    for (const auto& drop : *drops)
        text += ConfigManager::Require<ItemInfoConfig>(drop.itemId).GetColorName() + ";";
    return text;
}

void MonsterStateInfoConfig::OnLoad() {
    for (const auto& entry : StringExtend::Split(QualityArray, ';')) {
        const auto numbers = StringExtend::GetIntArray(entry, ',');
        if (numbers.size() < 3) throw std::invalid_argument(fmt::format("错误的怪物等阶品质:{}", Id));
        // The weight stands in the middle of the cell's entry but goes last here: "2,50,3" becomes
        // quality 2 with level offset 3, at weight 50.
        weightedPicks_.emplace_back(QualityPick{GameQualityType{numbers[0]}, numbers[2]}, numbers[1]);
    }
}

MonsterStateInfoConfig::QualityPick MonsterStateInfoConfig::GetRandomQuality() const {
    // Despite its name, the call yields the chosen pick itself and not a position.
    return ZelvoEngine::MathTools::GetRandomIndex(weightedPicks_);
}

std::vector<GameQualityType> MonsterStateInfoConfig::GetGameQualityTypes() const {
    std::vector<GameQualityType> qualities;
    // Weights are ignored, and a quality listed twice occurs twice.
    for (const auto& [pick, weight] : weightedPicks_) qualities.push_back(pick.quality);
    return qualities;
}

void MonsterCommonReward::OnLoad() {
    // An empty cell is logged and leaves no drops, where StrictEntries would be given an empty
    // entry.
    rewards_ = CellParsing::RequiredEntries<ProbabilityRangeReward>(Reward, "MonsterCommonReward", Id);
}
