/*
 * Shows one pet in three tabs, and sends the requests to lock, feed or release it. The page holds
 * the pet as it was last read, so a handler that follows a change calls ReadPetAgain before it
 * draws. The chosen tab is kept in curSelectIndex_, which lets OnReFocus draw the same view again
 * with fresh data. Requests only ask: what the page shows changes when the reply arrives.
 */
#include "ui/pages/pets/PetInfoPage.h"

#include "client/mirrors/LevelManager.h"
#include "game/common/PetCommon.h"
#include "protocol/codes/ShortNames.h"
#include "ui/dialogs/CommonAddExpPage.h"
#include "ui/pages/fighter/FighterSheet.h"
#include "ui/pages/pets/PetRandomSkillPage.h"
#include "ui/pages/pets/PetTraits.h"

namespace {

constexpr char RaceBonusColor[] = "#F3C834";
constexpr Engine::Color YieldColor{0, 1, 0, 1};

// A bonus of zero gives an empty text, so that no "+(0)" appears. One that prints as 12 in the
// race colour gives "+<color=#F3C834>(12)</color>".
std::string BonusText(BattleStat bonus, std::string_view color) {
    if (bonus.GetModifiedValue() == 0) return "";
    return fmt::format("+<color={}>({})</color>", color, bonus.ToString());
}

}  // namespace

void PetInfoPage::Release(std::int64_t guid) {
    CS_PET_DEC_REQ req;
    req.set_guid(guid);
    send().PET_DEC(req);
}

// Only tips and answers, because its callers follow a release differently: this page closes
// itself, while the list of pets refreshes.
bool PetInfoPage::ReportRelease(const CS_PET_DEC_RSP& rsp) {
    if (ReportRefusal(rsp, "灵宠分解时发生错误:")) return false;
    CommonTip("分解成功!");
    return true;
}

void PetInfoPage::OnOpen(PetManager::Ptr pet) {
    pet_ = std::move(pet);
    BindClose();
    SetTextContentAndQualityColor("content/title/lblTitle", SpeciesOf(*pet_).Name,
                                  PetManager::GetGameQualityType(*pet_), false);
    ScrollToTop("content/context/attr/list");
    SetTabs("content/tabs", {"属性", "技能", "资质"}, [this](int index) {
        curSelectIndex_ = index;
        ShowSelectedView();
    });
    RefreshCommonInfo();
}

void PetInfoPage::OnReFocus() {
    ReadPetAgain();
    ShowSelectedView();
    RefreshCommonInfo();
}

BasePage::Events PetInfoPage::GetNetEvents() {
    return {Regist(&PetInfoPage::McCsPetAddExp), Regist(&PetInfoPage::McCsPetDec),
            Regist(&PetInfoPage::McCsPetLock)};
}

void PetInfoPage::ReadPetAgain() {
    // When the pet is no longer found, the last copy stays. The other methods use pet_ without a
    // null check, so it must not be overwritten with null.
    if (auto current = PetManager::GetPet(pet_->guid())) pet_ = std::move(current);
}

void PetInfoPage::RefreshCommonInfo() {
    const auto lv = pet_->lv();
    const auto* level = ConfigManager::TryGetConfig<PetInfoConfig>(lv);
    SetTextContent("content/title/txtLv", ConfigManager::GetLevelName(static_cast<int>(lv)));
    // A level without a config row shows 0 as its goal, so 40 experience reads "40/0".
    SetTextContent("content/bommon/lblExp/txtValue", "{0}/{1}", pet_->exp(), level ? level->UpExp : 0);
    SetToggle("content/title/togLock", std::bind_front(&PetInfoPage::SetLock, this), pet_->is_lock());

    // The highest level is the one with no config row after it. If the rows ended at 50, a pet at
    // 49 could still be fed, and at 50 the button would only tip.
    const auto raise = ConfigManager::TryGetConfig<PetInfoConfig>(lv + 1)
                           ? PageOption{"修炼", [this] { OfferFood(); }}
                           : PageOption{"满级", [] { CommonTip("灵兽已经满级"); }};
    SetButtons("content/bommon/btns",
               {raise, {"放生", [this] { ConfirmRelease(); }}, {"重置", [this] { OfferRerolls(); }}});
}

void PetInfoPage::ShowSelectedView() {
    // The order must match the tab texts in OnOpen: index 1 is the second tab and runs ShowSkill.
    // An index beyond 2 makes at() throw instead of reading past the array.
    constexpr std::array views{&PetInfoPage::ShowAttr, &PetInfoPage::ShowSkill, &PetInfoPage::ShowAptitude};
    std::invoke(views.at(curSelectIndex_), this);
}

void PetInfoPage::ShowAttr() {
    const auto parts = GameBattleAttr::GetPetParts(*pet_);
    std::vector<InfoRow> rows;
    for (const auto type : AllBattleAttrTypes) {
        // The part that comes from the level stands first and the two bonuses follow in their own
        // colours, as in 100+(12)+(5). The parts are not summed.
        const auto value = parts.levelAttr[type].ToString() +
                           BonusText(parts.raceAttr[type], RaceBonusColor) +
                           BonusText(parts.aptitudeAttr[type], GameColor::Green);
        rows.push_back({ConfigManager::GetAttrName(type), value});
    }
    SetInfoRows(ShowFighterPanel(*this, "attr"), std::move(rows));
}

void PetInfoPage::ShowSkill() {
    SetItemList(ShowFighterPanel(*this, "skill"), pet_->skills(),
                [this](const PB_PET_SKILL& skill, const Node& row) { ShowPetSkill(*this, skill, row); });
}

void PetInfoPage::ShowAptitude() {
    const auto draw = [this](const PB_PET_ATTR& aptitude, const Node& row) {
        SetTextContent(row / "txtName", GetAptitudeName(aptitude));
        SetTextContent(row / "txtValue", aptitude.value());
        ShowAptitudeBar(*this, aptitude, row);
    };
    SetItemList(ShowFighterPanel(*this, "aptitude"), pet_->attrs(), draw);
}

// The copy in pet_ keeps its old lock state until McCsPetLock reads the pet again, and
// ConfirmRelease goes by that copy.
void PetInfoPage::SetLock(bool isLock) const {
    CS_PET_LOCK_REQ req;
    req.set_guid(pet_->guid());
    req.set_is_lock(isLock);
    send().PET_LOCK(req);
}

void PetInfoPage::OfferFood() const {
    // Being level with the player is already too high: with a player at 20, a pet at 19 can be fed
    // and one at 20 cannot. std::cmp_greater_equal compares by value even where the two types
    // differ in sign.
    if (std::cmp_greater_equal(pet_->lv(), LevelManager::GetRoleLevel())) {
        return ErrorTip("灵宠等级不能大于玩家等级");
    }
    // Holds the guid alone, so feeding does not depend on this page or on its copy of the pet. A
    // count of zero sends nothing.
    const auto feed = [guid = pet_->guid()](std::uint32_t configId, std::uint32_t count) {
        if (count == 0) return;
        CS_PET_ADD_EXP_REQ req;
        req.set_guid(guid);
        req.set_config_id(configId);
        req.set_count(count);
        send().PET_ADD_EXP(req);
    };
    OpenTipPage<CommonAddExpPage>({"提升灵兽修为", feed});
}

void PetInfoPage::ConfirmRelease() const {
    if (pet_->is_lock()) return ErrorTip("放生前请先解锁");

    const auto& pill = ConfigManager::Require<ItemInfoConfig>(ItemConst::PetDecItemConfigId);
    const auto count = GameLogic::PetCommon::PillsFor(pet_->lv(), pet_->exp());
    const auto text = fmt::format("暂时设定:本次放生将获得{}*{}", pill.GetColorName(),
                                  GetColorText(std::to_string(count), YieldColor));
    // Release is static, so the answer to the dialog needs no more than the guid.
    OpenCommonConfirmPage("放生:" + SpeciesOf(*pet_).Name, text, [guid = pet_->guid()](bool isConfirmed) {
        if (isConfirmed) Release(guid);
    });
}

void PetInfoPage::OfferRerolls() const {
    const auto reroll = [this](PetRerollType type) {
        // The outer lambda runs at once, while the menu is being built. The inner one runs on a
        // tap and carries its own argument, so it does not reach back into this page.
        return [arg = PetRandomSkillPageArg{type, pet_}] { OpenTipPage<PetRandomSkillPage>(arg); };
    };
    OpenCommonGridPage("灵兽重置", {{"重置技能", reroll(PetRerollType::Skills)},
                                    {"重置资质", reroll(PetRerollType::Aptitudes)}});
}

void PetInfoPage::McCsPetAddExp(const CS_PET_ADD_EXP_RSP& rsp) {
    if (ReportRefusal(rsp, "灵宠修炼时发生错误:")) return;
    CommonTip("灵兽获得提升!");
    ReadPetAgain();
    ShowAttr();
    RefreshCommonInfo();
}

void PetInfoPage::McCsPetDec(const CS_PET_DEC_RSP& rsp) {
    if (ReportRelease(rsp)) CloseSelf();
}

// Reading the pet again is what lets ConfirmRelease see the new lock state.
void PetInfoPage::McCsPetLock(const CS_PET_LOCK_RSP& rsp) {
    if (rsp.ret() == 0) ReadPetAgain();
}
