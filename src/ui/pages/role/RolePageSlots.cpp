// The character sheet's three tabs of slots: equipment, gong fa and skills.

#include "client/Mirrors.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/equipment/EquipInfoPage.h"
#include "ui/pages/gongfa/GongFaInfoPage.h"
#include "ui/pages/role/RolePage.h"
#include "ui/pages/skills/SkillInfoPage.h"

namespace {

// The main slot is fixed in code, while the number of lesser slots comes from the config of the
// role's state.
constexpr int MainGongFaCount = 1;

// Serves both putting on and taking off: the type names the kind of slot, or UnEquip to clear it.
// The gong fa is identified by its config id, not by a guid as equipment and skills are.
void SendSetGongFa(const PB_GONGFA& gongFa, GongFaEquipType type) {
    CS_SET_GONGFA_REQ req;
    req.set_config_id(gongFa.config_id());
    req.set_equip_type(ToInt(type));
    BasePage::send().SET_GONGFA(req);
}

}  // namespace

// Sets both child nodes, as ShowEmptySlot does, so a row is right whichever state it showed
// before. A tap on the row itself opens the details; only the small button takes the thing off.
void RolePage::ShowFilledSlot(const Node& row, Action open, Action takeOff) {
    SetActive(row / "info", true);
    SetActive(row / "empty", false);
    SetButtonAction(row, std::move(open));
    SetButtonAction(row / "info/btnDown", std::move(takeOff));
}

void RolePage::ShowEmptySlot(const Node& row, Action choose) {
    SetActive(row / "info", false);
    SetActive(row / "empty", true);
    SetButtonAction(row, std::move(choose));
}

// The header only declares this template, so it can be used only where this body is visible; the
// three callers are below. ShowName is picked by overload from the record's type, so a new kind of
// record needs its own ShowName.
template <class List, class Pick>
void RolePage::Choose(const char* title, const char* noneTip, const List& records, Pick pick) {
    if (records.empty()) return CommonTip(noneTip);

    // Captures by value, so the list of records and the pick outlive this call, as the popup needs
    // them when it fills its rows and when one is tapped.
    OpenCommonListPage(title, [=, this](const Node& items) {
        SetItemList(items, records, [this, pick](const auto& record, const Node& row) {
            ShowName(row / "txtName", *record);
            SetTextContent(row / "txtCount", "");
            SetButtonAction(row, [pick, record] { pick(*record); });
        });
    });
}

// Equipment

void RolePage::ShowEquip(const Node& panel) {
    const int slots = LevelManager::GetRoleStateConfig().EquipCount;
    SetTextContent(panel / "txtEquipCount/txtValue", slots);
    // One row per slot, not per item: with 5 slots and 3 worn pieces, rows 0 to 2 are filled and
    // rows 3 and 4 offer a choice. Pieces beyond the number of slots get no row.
    SetItemList(panel / "equipList", slots,
                [this, worn = EquipManager::GetCurUpEquips()](int index, const Node& row) {
                    SetActive(row / "next", false);
                    if (index >= std::ssize(worn)) return ShowEmptySlot(row, [this] { ChooseEquip(); });

                    const auto equip = worn[index];
                    // Built while the row is drawn, so the button names this piece by guid,
                    // whatever the worn list holds by the time of the tap.
                    CS_EQUIP_DOWN_REQ takeOff;
                    takeOff.set_guid(equip->guid());
                    ShowFilledSlot(
                        row, [equip] { OpenTipPage<EquipInfoPage>(equip); },
                        [takeOff] { send().EQUIP_DOWN(takeOff); });
                    SetTextContent(row / "info/txtType", ConfigManager::GetEquipTypeName(equip->type()));
                    ShowName(row / "info/txtName", *equip);
                });
}

void RolePage::ChooseEquip() {
    // Offers only pieces that are not worn. The request carries no slot, so the row the player
    // tapped has no say in where the piece appears.
    Choose("装备列表", "当前没有任何装备", EquipManager::GetAllUnUpEquips(), [](const PB_EQUIP& equip) {
        CS_EQUIP_UP_REQ req;
        req.set_guid(equip.guid());
        send().EQUIP_UP(req);
        CloseCurPage();
    });
}

void RolePage::ShowName(const Node& text, const PB_EQUIP& equip) {
    SetTextContent(text, equip);
}

// Gong fa

void RolePage::ShowGongFa(const Node& panel) {
    const int lessCount = LevelManager::GetRoleStateConfig().GongfaCount;
    SetTextContent(panel / "txtEquipCount/txtValue", lessCount);
    ShowGongFaSlots(panel / "mainList", GongFaEquipType::Main, MainGongFaCount);
    ShowGongFaSlots(panel / "lessList", GongFaEquipType::Less, lessCount);
}

void RolePage::ShowGongFaSlots(const Node& list, GongFaEquipType type, int count) {
    // The flag tells the gong fa that fill slots of this type (true) from those that can still be
    // chosen for it (false), which ChooseGongFa asks for.
    const auto practised = GongFaManager::GetListByEquipType(type, true);
    SetItemList(list, count, [=, this](int index, const Node& row) {
        if (index >= std::ssize(practised)) return ShowEmptySlot(row, [this, type] { ChooseGongFa(type); });

        const auto gongFa = practised[index];
        ShowFilledSlot(
            row, [gongFa] { OpenTipPage<GongFaInfoPage>(gongFa); },
            [gongFa] { SendSetGongFa(*gongFa, GongFaEquipType::UnEquip); });
        ShowName(row / "info/txtName", *gongFa);
    });
}

void RolePage::ChooseGongFa(GongFaEquipType type) {
    Choose("功法列表", "当前没有多余的功法了", GongFaManager::GetListByEquipType(type, false),
           [type](const PB_GONGFA& gongFa) {
               // Only the list popup is closed here; the slots change when the reply to the
               // request redraws the sheet.
               CloseCurPage();
               SendSetGongFa(gongFa, type);
           });
}

void RolePage::ShowName(const Node& text, const PB_GONGFA& gongFa) {
    const auto& config = ConfigManager::Require<GongFaInfoConfig>(gongFa.config_id());
    SetTextContentAndQualityColor(text, config.Name, config.Quality, false);
}

// Skills

void RolePage::ShowSkill(const Node& panel) {
    // In a skill plan the position is the slot, so index 2 of the list is the third slot and gaps
    // can lie between filled ones. A slot counts as empty if the list is too short for it or if
    // its guid leads to no skill.
    const auto guids = EquipPlanManager::GetSkillPlan(EquipPlanManager::PlanIndex);
    SetItemList(panel / "list", GameConst::Skill_Equip_Count, [this, guids](int index, const Node& row) {
        const auto skill = index < std::ssize(guids) ? SkillManager::GetSkill(guids[index]) : nullptr;
        if (!skill) return ShowEmptySlot(row, [this, index] { ChooseSkill(index); });

        // Names the plan and the slot, not the skill: the server is asked to clear whatever is at
        // that index.
        CS_UNEQUIP_SKILL_REQ takeOff;
        takeOff.set_plan_index(EquipPlanManager::PlanIndex);
        takeOff.set_index(index);
        ShowFilledSlot(
            row, [skill] { OpenTipPage<SkillInfoPage>(skill); },
            [takeOff] { send().UNEQUIP_SKILL(takeOff); });
        ShowName(row / "info/txtName", *skill);
    });
}

void RolePage::ChooseSkill(int index) {
    // Passes the slot index on to the request, since a skill goes into the very slot that was
    // tapped, unlike equipment.
    Choose("技能列表", "当前没有多余的技能了", SkillManager::GetAllUnEquipSkills(EquipPlanManager::PlanIndex),
           [index](const PB_SKILL& skill) {
               CloseCurPage();
               CS_EQUIP_SKILL_REQ req;
               req.set_plan_index(EquipPlanManager::PlanIndex);
               req.set_index(index);
               req.set_guid(skill.guid());
               send().EQUIP_SKILL(req);
           });
}

void RolePage::ShowName(const Node& text, const PB_SKILL& skill) {
    const auto& config = ConfigManager::Require<SkillConfig>(skill.config_id());
    SetTextContentAndQualityColor(text, config.Name, config.Quality, false);
}

// Redraws only on success; after a refusal the player gets the message and the slots stay as
// drawn. The handlers for equipment and gong fa in the header redraw without such a check.
void RolePage::McCsEquipSkill(const CS_EQUIP_SKILL_RSP& rsp) {
    if (!ReportRefusal(rsp, "穿戴技能时产生错误:")) Refresh();
}

void RolePage::McCsUnequipSkill(const CS_UNEQUIP_SKILL_RSP& rsp) {
    if (!ReportRefusal(rsp, "卸下技能时产生错误:")) Refresh();
}
