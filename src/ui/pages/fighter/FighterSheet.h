#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/attributes/GameBattleAttr.h"
#include "ui/dialogs/CommonSkillInfoPage.h"

/// What is shown of another player, be it an imprint or a ranked opponent.
struct FighterSheet {
    std::string name;
    std::uint32_t lv = 0;
    GameBattleAttr attrs;
    std::vector<CommonSkillInfoPageArg> skills{};
};

/// Shows one panel of a `FighterPage` in place of the others, and returns its list.
Node ShowFighterPanel(BasePage& page, std::string_view name);

/// Fills a page whose template is a `FighterPage`: its title, and the tabs of attributes and skills.
void ShowFighter(BasePage& page, const FighterSheet& sheet);
