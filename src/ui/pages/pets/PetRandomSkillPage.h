#pragma once

#include "client/mirrors/PetManager.h"
#include "game/common/PetCommon.h"
#include "ui/framework/BasePage.h"

enum class PetRerollType { Skills = 1, Aptitudes = 2 };

struct PetRandomSkillPageArg {
    PetRerollType type = PetRerollType::Skills;
    PetManager::Ptr pet;
};

/// Draws new skill levels or aptitudes for a pet, and shows them beside its own for the player to choose.
class PetRandomSkillPage : public OpenArgPage<PetRandomSkillPageArg> {
    void OnOpen(PetRandomSkillPageArg arg) override;
    Events GetNetEvents() override;

    bool RerollsSkills() const { return type_ == PetRerollType::Skills; }
    const ItemInfoConfig& MatConfig() const;
    int MatCount() const;
    void ReadPetAgain();

    void RefreshMatInfo();
    void RefreshSets();
    template <class Set, class Draw>
    void ShowSets(const Set& current, const Set& candidates, Draw draw);
    void ShowSkill(const GameProtocol::PB_PET_SKILL& skill, const Node& row);
    void ShowAptitude(const GameProtocol::PB_PET_ATTR& aptitude, const Node& row);
    /// While a roll runs, the player can neither roll again nor choose a set that has yet to be shown.
    void SetRolling(bool isRolling);

    void Reroll();
    void Choose(GameLogic::PetCommon::RerollChoice choice);
    template <class Response>
    void OnRerolled(const Response& rsp);
    template <class Response>
    void OnChosen(const Response& rsp);

    PetRerollType type_ = PetRerollType::Skills;
    PetManager::Ptr pet_;
};
