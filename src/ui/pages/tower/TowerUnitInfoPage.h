#pragma once

#include "config/TowerUnitInfo.h"
#include "ui/framework/BasePage.h"

struct TowerUnitInfoPageArg {
    TowerUnitInfo::Monster monster;
};

/// The card of one monster of the tower.
class TowerUnitInfoPage : public OpenArgPage<TowerUnitInfoPageArg> {
    void OnOpen(TowerUnitInfoPageArg arg) override;

    static std::string GetSkillStr(const TowerUnitInfo::Monster& monster);
};
