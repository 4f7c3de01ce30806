#include "ui/pages/formation/PreBattlePage.h"

#include "client/Mirrors.h"
#include "core/assets/GameAsset.h"
#include "engine/Log.h"
#include "engine/view/Markup.h"
#include "game/Loadout.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/pets/PetTraits.h"

namespace {

void SetDifficulty(int type) {
    if (type == EquipPlanManager::GetBattleType(EquipPlanManager::PlanIndex)) return;
    CS_BATTLE_PLAN_BATTLE_TYPE_REQ req;
    req.set_plan_index(EquipPlanManager::PlanIndex);
    req.set_type(type);
    BasePage::send().BATTLE_PLAN_BATTLE_TYPE(req);
}

void Withdraw(std::uint32_t posIndex) {
    CS_BATTLE_PLAN_DOWN_UNIT_REQ req;
    req.set_index(posIndex);
    BasePage::send().BATTLE_PLAN_DOWN_UNIT(req);
}

}  // namespace

void PreBattlePage::OnOpen() {
    BindClose();
    BindHelp({{"战斗难度-普通", "目标数量可能比自身阵容数量多0-2个"},
              {"战斗难度-简单", "目标数量可能比自身阵容数量少0-2个(物品掉落率略微降低)"}});
    Refresh();
    SetDropdown("content/battleType/dropdown", {"简单", "普通"}, SetDifficulty,
                EquipPlanManager::GetBattleType(EquipPlanManager::PlanIndex));
}

BasePage::Events PreBattlePage::GetNetEvents() {
    return {Regist(&PreBattlePage::McCsBattlePlanUpUnit), Regist(&PreBattlePage::McCsBattlePlanDownUnit),
            Regist(&PreBattlePage::McCsBattlePlanBattleType)};
}

void PreBattlePage::Refresh() {
    const auto battleUnits = EquipPlanManager::GetBattleUnits(EquipPlanManager::PlanIndex);
    SetConstList("content/context/formation", [this, battleUnits](int index, const Node& slot) {
        if (index == GameLogic::Loadout::PlayerSlot) return ShowPlayer(slot);
        ShowSlot(slot, battleUnits, index);
    });
}

void PreBattlePage::ShowPlayer(const Node& slot) {
    SetActive(slot / "BattleNode", true);
    SetActive(slot / "btnAdd", false);
    SetButtonAction(slot, {});
    ShowCard(slot / "BattleNode", Engine::Markup::Literal(RoleManager::role().name()),
             GameAsset::GetPlayerIcon());
}

void PreBattlePage::ShowSlot(const Node& slot, const BattleUnits& battleUnits, std::uint32_t posIndex) {
    const auto unit = std::ranges::find(battleUnits, posIndex, &PB_BATTLE_PLAN_BATTLE_UNIT::index);
    const bool isOccupied = unit != battleUnits.end() && RefreshBattleNode(slot / "BattleNode", *unit);
    SetActive(slot / "BattleNode", isOccupied);
    SetActive(slot / "btnAdd", !isOccupied);
    if (isOccupied) {
        SetButtonAction(slot, [posIndex] { Withdraw(posIndex); });
    } else {
        SetButtonAction(slot, [this, battleUnits, posIndex] { OpenPicker(battleUnits, posIndex); });
    }
}

bool PreBattlePage::RefreshBattleNode(const Node& battleNode, const PB_BATTLE_PLAN_BATTLE_UNIT& data) {
    if (data.unit_type() == ToInt(FormationUnitType::Share)) {
        if (const auto share = ShareManager::GetShare(data.unit_guid())) {
            const auto name = fmt::format("Lv.{0}\n{1}", share->lv(), Engine::Markup::Literal(share->name()));
            ShowCard(battleNode, name, GameAsset::GetPlayerIcon());
            return true;
        }
    } else if (data.unit_type() == ToInt(FormationUnitType::Pet)) {
        if (const auto pet = PetManager::GetPet(data.unit_guid())) {
            const auto& species = SpeciesOf(*pet);
            const auto name = fmt::format("Lv.{0}\n{1}", pet->lv(), species.Name);
            // In a tag, the colour leaves with the pet and does not pass to the slot's next occupant.
            ShowCard(battleNode, GameColor::WithQualityColor(name, PetManager::GetGameQualityType(*pet)),
                     GameAsset::GetMonsterIcon(species));
            return true;
        }
    } else {
        Engine::Log::Error(fmt::format("TODO:{}", data.unit_type()));
        return true;
    }
    Engine::Log::Info("已经删除");
    return false;
}

void PreBattlePage::ShowCard(const Node& battleNode, const std::string& name, GameAsset::Icon icon) {
    SetTextContent(battleNode / "content/txtName", name);
    SetImageSprite(battleNode / "content/icon", std::move(icon));
}

void PreBattlePage::OpenPicker(const BattleUnits& battleUnits, std::uint32_t posIndex) {
    OpenCommonTabListPage([=, this](const Node& title, const Node& tabs, const Node& items) {
        SetTextContent(title, "上阵");
        SetTabs(tabs, {"灵兽", "刻印"}, [=, this](int tab) {
            ScrollToTop(items);
            if (tab == 0) return SetPrePetList(items, battleUnits, posIndex);
            SetPreShareList(items, battleUnits, posIndex);
        });
    });
}

void PreBattlePage::SetPrePetList(const Node& list, const BattleUnits& battleUnits, std::uint32_t posIndex) {
    const auto draw = [this, posIndex](const PetManager::Ptr& pet, const Node& row) {
        const auto name = fmt::format("Lv.{0} {1}", pet->lv(), SpeciesOf(*pet).Name);
        SetTextContentAndQualityColor(row / "txtName", name, PetManager::GetGameQualityType(*pet), false);
        BindPick(row, posIndex, FormationUnitType::Pet, pet->guid());
    };
    SetItemList(list, PetManager::GetPets(battleUnits), draw);
}

void PreBattlePage::SetPreShareList(const Node& list, const BattleUnits& battleUnits,
                                    std::uint32_t posIndex) {
    const auto draw = [this, posIndex](const ShareManager::Ptr& share, const Node& row) {
        const auto name = fmt::format("Lv.{0} {1}", share->lv(), Engine::Markup::Literal(share->name()));
        SetTextContentAndColor(row / "txtName", name, Engine::Color::White());
        BindPick(row, posIndex, FormationUnitType::Share, share->guid());
    };
    SetItemList(list, ShareManager::GetShares(battleUnits), draw);
}

void PreBattlePage::BindPick(const Node& row, std::uint32_t posIndex, FormationUnitType type,
                             std::int64_t guid) {
    CS_BATTLE_PLAN_UP_UNIT_REQ req;
    req.set_plan_index(EquipPlanManager::PlanIndex);
    req.mutable_unit()->set_index(posIndex);
    req.mutable_unit()->set_unit_type(ToInt(type));
    req.mutable_unit()->set_unit_guid(guid);

    SetTextContent(row / "txtCount", "");
    SetButtonAction(row, [req] {
        send().BATTLE_PLAN_UP_UNIT(req);
        CloseCurPage();
    });
}

void PreBattlePage::McCsBattlePlanUpUnit(const CS_BATTLE_PLAN_UP_UNIT_RSP& rsp) {
    if (!ReportRefusal(rsp, "上阵单位时产生错误:")) Refresh();
}

void PreBattlePage::McCsBattlePlanDownUnit(const CS_BATTLE_PLAN_DOWN_UNIT_RSP& rsp) {
    if (!ReportRefusal(rsp, "取消上阵单位时产生错误:")) Refresh();
}
