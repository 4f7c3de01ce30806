/*
 * Rolls a second set of skills or aptitudes for a pet, and lets the player keep the current set or
 * take the new one. The field type_ chooses the material, the lists and the messages, so one page
 * serves both kinds. Reroll sends the request and OnRerolled reveals the result in timed steps;
 * Choose sends the decision and OnChosen draws what came of it. The candidates are stored in the
 * pet itself, so OnOpen also shows a set that still waits for a choice.
 */
#include "ui/pages/pets/PetRandomSkillPage.h"

#include "client/mirrors/BagManager.h"
#include "core/time/Timer.h"
#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/pets/PetTraits.h"

namespace {

// Seconds from the reply until the new set shows, and until the roll is over.
constexpr float RevealTime = 0.5f;
constexpr float RollTime = 1.33f;

constexpr char KeepButton[] = "content/skills/lastSkill/btnSelect";
constexpr char TakeButton[] = "content/skills/randomSkill/btnSelect";
constexpr char RerollRefused[] = "技能选择错误:";

void LogRefusal(int ret) {
    Engine::Log::Error(RerollRefused + std::to_string(ret));
}

}  // namespace

void PetRandomSkillPage::OnOpen(PetRandomSkillPageArg arg) {
    type_ = arg.type;
    pet_ = std::move(arg.pet);
    // The menu that opens this page stays open, and holds the pet as it was before any earlier visit.
    ReadPetAgain();

    BindClose();
    SetTextContent("content/title/lblTitle", RerollsSkills() ? "重置技能" : "重置资质");
    SetButtonAction("content/btnRandom", [this] { Reroll(); });
    SetButtonAction(KeepButton, [this] { Choose(GameLogic::PetCommon::KeepCurrent); });
    SetButtonAction(TakeButton, [this] { Choose(GameLogic::PetCommon::TakeCandidates); });
    SetRolling(false);
    RefreshMatInfo();
    RefreshSets();
}

BasePage::Events PetRandomSkillPage::GetNetEvents() {
    // All four replies are registered whatever type_ is, as each pair shares one template.
    return {Regist(&PetRandomSkillPage::OnRerolled<CS_PET_RANDOM_SKILL_RSP>),
            Regist(&PetRandomSkillPage::OnRerolled<CS_PET_RANDOM_ATTR_RSP>),
            Regist(&PetRandomSkillPage::OnChosen<CS_PET_RANDOM_SKILL_SELECT_RSP>),
            Regist(&PetRandomSkillPage::OnChosen<CS_PET_RANDOM_ATTR_SELECT_RSP>)};
}

const ItemInfoConfig& PetRandomSkillPage::MatConfig() const {
    return ConfigManager::Require<ItemInfoConfig>(RerollsSkills() ? ItemConst::PetSkillRandomItemConfigId
                                                                  : ItemConst::PetAttrRandomItemConfigId);
}

int PetRandomSkillPage::MatCount() const {
    return BagManager::GetItemCountByConfigId(MatConfig().Id);
}

void PetRandomSkillPage::ReadPetAgain() {
    // A pet that is no longer found leaves the old copy in place, so pet_ does not turn null.
    if (auto current = PetManager::GetPet(pet_->guid())) pet_ = std::move(current);
}

void PetRandomSkillPage::RefreshMatInfo() {
    SetTextContent("content/txtMat", "{0}:{1}", MatConfig().GetColorName(), MatCount());
}

void PetRandomSkillPage::RefreshSets() {
    // The two kinds of list hold different message types, so the choice is made here and ShowSets
    // is a template that takes the matching draw method.
    if (RerollsSkills()) {
        ShowSets(pet_->skills(), pet_->random_skills(), &PetRandomSkillPage::ShowSkill);
    } else {
        ShowSets(pet_->attrs(), pet_->random_attrs(), &PetRandomSkillPage::ShowAptitude);
    }
}

template <class Set, class Draw>
void PetRandomSkillPage::ShowSets(const Set& current, const Set& candidates, Draw draw) {
    SetItemList("content/skills/lastSkill/list", current, std::bind_front(draw, this));
    SetItemList("content/skills/randomSkill/list", candidates, std::bind_front(draw, this));
    // Without candidates there is nothing to choose between, so both buttons are hidden, while the
    // current set is still listed.
    for (const auto* button : {KeepButton, TakeButton}) SetActive(button, !candidates.empty());
}

void PetRandomSkillPage::ShowSkill(const PB_PET_SKILL& skill, const Node& row) {
    // Both kinds use the same row layout, and a skill has no bar to fill.
    SetActive(row / "progress", false);
    ShowPetSkill(*this, skill, row);
}

void PetRandomSkillPage::ShowAptitude(const PB_PET_ATTR& aptitude, const Node& row) {
    // An aptitude of 85 reads "85/100" after its name, and a lucky draw can read "101/100".
    const auto text = fmt::format("{0}:{1}/{2}", GetAptitudeName(aptitude), aptitude.value(), FullAptitude);
    SetTextContentAndColor(row / "txtName", text, Engine::Color::White());
    // An empty action, because an aptitude has no card to open.
    SetButtonAction(row, {});
    SetActive(row / "progress", true);
    ShowAptitudeBar(*this, aptitude, row);
}

void PetRandomSkillPage::SetRolling(bool isRolling) {
    SetActive("content/btnRandom", !isRolling);
    SetActive("content/skills/randomSkill/anim", isRolling);
    for (const auto* button : {KeepButton, TakeButton}) {
        // The choice buttons are only disabled, not hidden, because whether they are visible is
        // decided by ShowSets.
        GetComponentByDict<Engine::Button>(button)->SetInteractable(!isRolling);
    }
}

void PetRandomSkillPage::Reroll() {
    // Counts the bag at the moment of the tap, since the number on screen is written only on
    // opening and at the end of a roll.
    if (MatCount() <= 0) return ErrorTip(MatConfig().GetColorName() + "数量不足,可以通过通天塔玩法获取!");

    // Takes either request type, as both carry a guid. The message passed in below is what selects
    // the kind of roll.
    const auto request = [this](auto req) {
        req.set_guid(pet_->guid());
        send().Request(req);
    };
    RerollsSkills() ? request(CS_PET_RANDOM_SKILL_REQ()) : request(CS_PET_RANDOM_ATTR_REQ());
}

void PetRandomSkillPage::Choose(GameLogic::PetCommon::RerollChoice choice) {
    const auto request = [this, choice](auto req) {
        req.set_guid(pet_->guid());
        req.set_index(choice);
        send().Request(req);
    };
    RerollsSkills() ? request(CS_PET_RANDOM_SKILL_SELECT_REQ()) : request(CS_PET_RANDOM_ATTR_SELECT_REQ());
}

template <class Response>
void PetRandomSkillPage::OnRerolled(const Response& rsp) {
    // A refusal returns before the pet is read, so no animation starts and both sets stay as they
    // were.
    if (ReportRefusal(rsp, RerollRefused)) return LogRefusal(rsp.ret());

    ReadPetAgain();
    SetRolling(true);
    // The new set is drawn at 0.5 s, under the running animation, and the buttons come back at
    // 1.33 s. RevealTime has to stay below RollTime, or the player could choose while the old
    // candidates are still shown.
    Timer::Wait(*this, RevealTime, [this] { RefreshSets(); });
    Timer::Wait(*this, RollTime, [this] {
        SetRolling(false);
        RefreshMatInfo();
    });
}

template <class Response>
void PetRandomSkillPage::OnChosen(const Response& rsp) {
    if (rsp.ret() != 0) return LogRefusal(rsp.ret());

    ReadPetAgain();
    // If the pet now has no candidates, this also hides the two choice buttons.
    RefreshSets();
}
