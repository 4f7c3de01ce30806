#pragma once

#include <span>

#include "ui/pages/role/CollectingPage.h"

/// The character sheet: attributes and cultivation, and the slots for equipment, gong fa and skills.
class RolePage : public CollectingPage {
public:
    /// Names a pet of a battle plan on its card. Returns whether that pet is no more.
    bool RefreshBattleNode(const Node& node, const GameProtocol::PB_BATTLE_PLAN_BATTLE_UNIT& unit);

private:
    struct Tab {
        const char* title;
        /// Below "content/context".
        const char* panel;
        void (RolePage::*show)(const Node& panel);
    };
    /// The two cells of a row of attributes.
    using AttrPair = std::pair<BattleAttrType, BattleAttrType>;

    static std::span<const Tab> tabs();

    void OnOpen() override;
    void OnReFocus() override { Refresh(); }
    Events GetNetEvents() override;
    /// Draws the selected tab.
    void Refresh() override;
    void HideAll();

    void ShowAttr(const Node& panel);
    void ShowElement(const Node& panel);
    void ShowAttrRows(const Node& list, std::span<const AttrPair> rows);
    void ShowCultivation(const Node& exp);

    // These are in RolePageSlots.cpp.
    void ShowEquip(const Node& panel);
    void ShowGongFa(const Node& panel);
    void ShowGongFaSlots(const Node& list, GongFaEquipType type, int count);
    void ShowSkill(const Node& panel);
    void ShowFilledSlot(const Node& row, Action open, Action takeOff);
    void ShowEmptySlot(const Node& row, Action choose);
    void ChooseEquip();
    void ChooseGongFa(GongFaEquipType type);
    void ChooseSkill(int index);
    void ShowName(const Node& text, const GameProtocol::PB_EQUIP& equip);
    void ShowName(const Node& text, const GameProtocol::PB_GONGFA& gongFa);
    void ShowName(const Node& text, const GameProtocol::PB_SKILL& skill);
    /// Lists the records for the player to pick one, or shows `noneTip` if there are none.
    template <class List, class Pick>
    void Choose(const char* title, const char* noneTip, const List& records, Pick pick);

    void McCsEquipUp(const GameProtocol::CS_EQUIP_UP_RSP&) { Refresh(); }
    void McCsEquipDown(const GameProtocol::CS_EQUIP_DOWN_RSP&) { Refresh(); }
    void McCsSetGongfa(const GameProtocol::CS_SET_GONGFA_RSP&) { Refresh(); }
    void McCsUpLevel(const GameProtocol::CS_UP_LEVEL_RSP&) { Refresh(); }
    void McCsEquipSkill(const GameProtocol::CS_EQUIP_SKILL_RSP& rsp);
    void McCsUnequipSkill(const GameProtocol::CS_UNEQUIP_SKILL_RSP& rsp);

    int curSelectIndex_ = 0;
};
