/*
 * Lists the battle areas and lets the player move the idle battles to another. A tap on a row
 * leads to AskToSwitch, which asks for confirmation and sends the map request. When the response
 * accepts the switch, Refresh draws the rows again, so that the battle mark follows the area in
 * the role's data.
 */
#include "ui/pages/areas/MapPage2.h"

#include "client/mirrors/RoleManager.h"
#include "protocol/codes/ShortNames.h"

namespace {

/// The `type` of the map request that moves the idle battles.
constexpr std::uint32_t SwitchArea = 1;

}  // namespace

void MapPage2::OnOpen() {
    BindClose();
    Refresh();
}

BasePage::Events MapPage2::GetNetEvents() {
    return {Regist(&MapPage2::McCsMapHandle)};
}

void MapPage2::Refresh() {
    SetItemList("content/context/list", ConfigManager::GetConfigs<BattleMapConfig>(),
                [this](const BattleMapConfig* area, const Node& row) {
                    const bool isCurrent = std::cmp_equal(area->Id, RoleManager::role().battle_map_id());
                    SetTextContent(row / "txtName", area->NodeName);
                    SetTextContent(row / "txtLv", "{0}-{1}", area->LvLimit, area->MonsterMaxLv);
                    SetTextContent(row / "txtState", isCurrent ? "战斗中" : "");
                    SetButtonAction(row, [area] { AskToSwitch(*area); });
                });
}

void MapPage2::AskToSwitch(const BattleMapConfig& area) {
    // Reads the role again at the tap, as the area may have changed since the rows were drawn.
    if (std::cmp_equal(area.Id, RoleManager::role().battle_map_id())) return CommonTip("已在此地战斗");
    CS_MAP_HANDLE_REQ req;
    req.set_type(SwitchArea);
    req.set_select_map_id(area.Id);
    OpenCommonConfirmPage2("切换地图:" + area.NodeName, GetBattleMapConfigString(area), [req](bool isYes) {
        if (isYes) send().MAP_HANDLE(req);
    });
}

std::string MapPage2::GetBattleMapConfigString(const BattleMapConfig& area) {
    return fmt::format("进入等级:{}\n怪物类型:{}\n", area.LvLimit,
                       GetMonsterTypesString(area.GetMonsterTypes()));
}

std::string MapPage2::GetMonsterTypesString(const std::vector<int>& types) {
    std::vector<std::string> names;
    std::ranges::transform(types, std::back_inserter(names), ConfigManager::GetMonsterTypeName);
    // Types named A and B give "A,B"; no types give an empty string.
    return fmt::format("{}", fmt::join(names, ","));
}

void MapPage2::McCsMapHandle(const CS_MAP_HANDLE_RSP& rsp) {
    // The type is tested first, so refusals of other map requests raise no tip here.
    if (rsp.type() != SwitchArea || ReportRefusal(rsp, "切换地图错误:")) return;
    CommonTip("切换地图成功");
    Refresh();
}
