#pragma once

#include "ui/framework/BasePage.h"

// How a pet's species, skills and aptitudes are shown, on whichever page.

/// The aptitude that fills its bar. A lucky draw can be one higher.
inline constexpr int FullAptitude = 100;

const MonsterInfoConfig& SpeciesOf(const GameProtocol::PB_PET& pet);
std::string GetAptitudeName(const GameProtocol::PB_PET_ATTR& aptitude);
/// The quality colour that an aptitude of this value has earned.
Engine::Color GetAttrValueColor(std::uint32_t value);

/// Writes the row's "txtName", and makes a tap on the row open the skill's card.
void ShowPetSkill(BasePage& page, const GameProtocol::PB_PET_SKILL& skill, const Node& row);
/// Fills and colours the row's bar "progress".
void ShowAptitudeBar(BasePage& page, const GameProtocol::PB_PET_ATTR& aptitude, const Node& row);
