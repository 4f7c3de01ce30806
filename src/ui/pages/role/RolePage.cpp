/*
 * Shows one tab of the character sheet at a time, driven by a table that ties each title to a
 * panel and to the method that fills it. Selecting a tab stores its index and redraws; regaining
 * focus and most server replies redraw the same tab from the client's current data. Collecting
 * idle time is left to the base class, which calls back into the redraw here.
 */
#include "ui/pages/role/RolePage.h"

#include "client/mirrors/LevelManager.h"
#include "client/mirrors/PetManager.h"
#include "client/mirrors/RoleManager.h"
#include "core/time/TimeTool.h"
#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/breakthrough/UpPage.h"
#include "ui/pages/role/ExpColor.h"

// The position in this table is the tab index that the tab bar reports and that Refresh looks up,
// so a new tab needs just one row here, with a panel of that name below "content/context". The
// array is static because the returned span only points to it.
std::span<const RolePage::Tab> RolePage::tabs() {
    static constexpr Tab all[] = {
        {"属性", "attr", &RolePage::ShowAttr},       {"法宝", "equip", &RolePage::ShowEquip},
        {"功法", "gf", &RolePage::ShowGongFa},       {"技能", "skill", &RolePage::ShowSkill},
        {"五行", "element", &RolePage::ShowElement},
    };
    return all;
}

void RolePage::OnOpen() {
    BindClose();
    std::vector<std::string> titles;
    for (const auto& tab : tabs()) titles.emplace_back(tab.title);
    SetTabs("content/tabs", std::move(titles), [this](int index) {
        // Stored before the redraw, which reads it.
        curSelectIndex_ = index;
        Refresh();
    });
}

// The handler for collected time is inherited and protected, so its address has to be taken
// through RolePage; C++ rejects &CollectingPage::McCsReceiveHangExp here.
BasePage::Events RolePage::GetNetEvents() {
    return {Regist(&RolePage::McCsEquipUp),        Regist(&RolePage::McCsEquipDown),
            Regist(&RolePage::McCsSetGongfa),      Regist(&RolePage::McCsUpLevel),
            Regist(&RolePage::McCsReceiveHangExp), Regist(&RolePage::McCsEquipSkill),
            Regist(&RolePage::McCsUnequipSkill)};
}

void RolePage::Refresh() {
    const auto& tab = tabs()[curSelectIndex_];
    const auto panel = GetChild("content/context") / tab.panel;
    // Hides every panel, including the one about to be shown, so no record of the previous tab is
    // needed.
    HideAll();
    SetActive(panel, true);
    (this->*tab.show)(panel);
}

void RolePage::HideAll() {
    for (const auto& tab : tabs()) SetActive(GetChild("content/context") / tab.panel, false);
}

void RolePage::ShowAttr(const Node& panel) {
    using enum BattleAttrType;
    static constexpr AttrPair base[] = {
        {Health, Speed},
        {Hit, Evasion},
        {PhysicalDamage, PhysicalDefense},
        {MagicalDamage, MagicalDefense},
    };
    static constexpr AttrPair special[] = {
        {PhysicalCritical, PhysicalCriticalResistance},
        {MagicalCritical, MagicalCriticalResistance},
        {PhysicalCriticalDamage, PhysicalCriticalDefense},
        {MagicalCriticalDefense, MagicalCriticalDamage},
    };
    ShowAttrRows(panel / "baseAttr/ItemList", base);
    ShowAttrRows(panel / "specialAttr/ItemList", special);
    ShowCultivation(panel / "exp");
}

void RolePage::ShowElement(const Node& panel) {
    using enum BattleAttrType;
    static constexpr AttrPair elements[] = {
        {MetalDamage, MetalDefense}, {WoodDamage, WoodDefense},   {WaterDamage, WaterDefense},
        {FireDamage, FireDefense},   {EarthDamage, EarthDefense},
    };
    ShowAttrRows(panel / "attr/ItemList", elements);
}

void RolePage::ShowAttrRows(const Node& list, std::span<const AttrPair> rows) {
    // The merged attributes are fetched once per list and kept inside the closure, so all cells of
    // a list come from the same reading.
    const auto showCell = [this, attrs = RoleManager::GetMergeBattleAttr()](const Node& cell,
                                                                            BattleAttrType type) {
        SetTextContent(cell / "txtName", ConfigManager::GetAttrName(type));
        SetTextContent(cell / "txtValue", attrs[type].ToString());
    };
    SetItemList(list, rows, [showCell](const AttrPair& pair, const Node& row) {
        showCell(row / "attr1", pair.first);
        showCell(row / "attr2", pair.second);
    });
}

void RolePage::ShowCultivation(const Node& exp) {
    const auto& grade = LevelManager::GetRoleGradeConfig();
    const auto hangTime = GetHangTime();
    const std::uint64_t storedTime = RoleManager::role().cultivation_time();
    const int curExp = LevelManager::GetExp(LevelType::Cultivation);

    SetTextContent(exp / "hangExp/lblName/txtValue", "{}/{}", TimeTool::GetTimeText(hangTime),
                   TimeTool::GetTimeText(grade.MaxCultivationTime));
    SetTextContent(exp / "extendExp/lblName/txtValue", TimeTool::GetTimeText(storedTime));
    // Green once the experience reaches what the next level takes: 100/100 is green, 99/100 has
    // the warning colour.
    SetTextContentAndColor(exp / "curExp/lblName/txtValue", fmt::format("{0}/{1}", curExp, grade.UpExp),
                           GetExpColor(curExp >= grade.UpExp));
    // Passes on the idle time as it was when the tab was drawn, so the preview quotes the figure
    // the player sees here, even if more seconds have passed since.
    SetButtonAction(exp / "extendExp/btnReceive", [=, this] { StartCollection(hangTime); });
    SetButtonAction(exp / "curExp/btnUp", [] { OpenTipPage<UpPage>(LevelType::Cultivation); });
}

// True comes back only for a pet that PetManager no longer finds. A unit of another type is logged
// and gives false, as does a pet that was found and named, so false alone does not mean that the
// card was filled.
bool RolePage::RefreshBattleNode(const Node& node, const PB_BATTLE_PLAN_BATTLE_UNIT& unit) {
    if (unit.unit_type() != ToInt(FormationUnitType::Pet)) {
        Engine::Log::Error(fmt::format("TODO:{}", unit.unit_type()));
        return false;
    }
    const auto pet = PetManager::GetPet(unit.unit_guid());
    if (!pet) return true;

    const auto& monster = ConfigManager::Require<MonsterInfoConfig>(pet->config_id());
    SetTextContent(node / "content/txtName", "Lv.{0} {1}", pet->lv(), monster.Name);
    return false;
}
