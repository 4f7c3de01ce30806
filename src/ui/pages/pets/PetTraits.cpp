/*
 * Draws what the pet pages have in common, as free functions that are given the page and the row
 * to write in. Names and species are looked up in the config tables by the ids that the pet's
 * messages carry.
 */
#include "ui/pages/pets/PetTraits.h"

#include <algorithm>
#include <array>

#include "protocol/codes/ShortNames.h"
#include "ui/pages/pets/PetSkillInfoPage.h"

namespace {

/// The least aptitude of each quality above the first.
constexpr std::array AptitudeSteps{31u, 46u, 61u, 76u, 91u};

}  // namespace

const MonsterInfoConfig& SpeciesOf(const PB_PET& pet) {
    return ConfigManager::Require<MonsterInfoConfig>(pet.config_id());
}

std::string GetAptitudeName(const PB_PET_ATTR& aptitude) {
    return ConfigManager::GetAttrName(static_cast<BattleAttrType>(aptitude.attr_type()));
}

Engine::Color GetAttrValueColor(std::uint32_t value) {
    // Finds the first step above the value, so a value equal to a step has reached it: 30 gives
    // quality 1, 31 gives 2, 75 gives 4, and 91 or more gives 6. The steps must stay in ascending
    // order.
    const auto stepsReached = std::ranges::upper_bound(AptitudeSteps, value) - AptitudeSteps.begin();
    return ParseColor(GetQualityColor(1 + stepsReached));
}

void ShowPetSkill(BasePage& page, const PB_PET_SKILL& skill, const Node& row) {
    const auto& config = ConfigManager::Require<SkillConfig>(skill.config_id());
    const bool isMastered = std::cmp_greater_equal(skill.lv(), config.MaxLevel);
    const auto name = fmt::format("Lv.{0} {1} {2}", skill.lv(), config.Name, isMastered ? "[满级]" : "");
    page.SetTextContentAndQualityColor(row / "txtName", name, config.Quality, false);
    // The skill is copied, so the card still opens after the page has replaced its pet.
    page.SetButtonAction(row, [skill] { Navigation::OpenTipPage<PetSkillInfoPage>(skill); });
}

void ShowAptitudeBar(BasePage& page, const PB_PET_ATTR& aptitude, const Node& row) {
    // The cast keeps this from being a division of integers, which would give 0 for 85 instead of
    // 0.85.
    page.SetProgressBar(row / "progress", static_cast<float>(aptitude.value()) / FullAptitude);
    page.SetImageColor(row / "progress/value", GetAttrValueColor(aptitude.value()));
}
