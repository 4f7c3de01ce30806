/*
 * Shows the tower floor that the player is on: its formations, its drop bonus and the progress
 * towards the next floor. Refresh draws all of it from the role, the tower manager and the config
 * tables, and runs on opening, on regaining focus and after a successful climb. A row that is not
 * yet beaten opens the formation page, while the next button sends the climb request.
 */
#include "ui/pages/tower/TowerPage.h"

#include "client/mirrors/RoleManager.h"
#include "core/assets/GameAsset.h"
#include "core/text/StringExtend.h"
#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/tower/TowerFormationPage.h"

namespace {

constexpr std::uint32_t ClimbType = 1;

void Climb() {
    CS_TOWER_COMMON_REQ req;
    req.set_type(ClimbType);
    BasePage::send().TOWER_COMMON(req);
}

}  // namespace

void TowerPage::OnOpen() {
    BindClose();
    BindHelp({{"通天塔奖励", "灵兽培养丹药\n怪物掉落概率增加"},
              {"通关条件", "击败指定数量的单位就可以前往下一层"},
              {"刷新机制", "根据历史最大层数回退三层"}});
    SetButtonAction("content/bottom/btnNext", Climb);
    Refresh();
}

BasePage::Events TowerPage::GetNetEvents() {
    return {Regist(&TowerPage::McCsTowerCommon)};
}

void TowerPage::Refresh() {
    const auto& floor = ConfigManager::Require<TowerInfoConfig>(RoleManager::role().cur_tower_lv());
    // Taking the last row as the top floor relies on the table being in ascending order of Id.
    const auto* top = ConfigManager::GetConfigs<TowerInfoConfig>().back();
    const int completeNum = TowerManager::GetCompleteNum();

    // Two conditions must hold: a higher floor exists and enough formations are beaten. With
    // NextNum 3, the button appears at 3 beaten but not at 2, and on the top floor it stays hidden
    // whatever the count.
    SetActive("content/bottom/btnNext", floor.Id < top->Id && completeNum >= floor.NextNum);
    SetTextContent("content/title/lblTitle", "Lv.{0} 通天塔", floor.Id);
    RefreshItemList();
    SetInfoRows("content/bottom/strList",
                {{"额外掉落率:", StringExtend::ToPercentage(floor.DropAddValue)},
                 {"通关条件:", fmt::format("{0}/{1}", completeNum, floor.NextNum)}});
}

void TowerPage::RefreshItemList() {
    SetItemList("content/list", TowerManager::GetAllTower(), std::bind_front(&TowerPage::DrawTower, this));
}

void TowerPage::DrawTower(const TowerManager::Ptr& tower, const Node& row) {
    // The formation follows from the tower's seed and the current floor. The same `info` is passed
    // on to the formation page, so the leader drawn here belongs to the monsters shown there.
    const auto info = ConfigManager::GetTowerUnitInfo(tower->seed(), RoleManager::role().cur_tower_lv());
    const auto& leader = info.GetFirst();
    const auto& config = ConfigManager::Require<MonsterInfoConfig>(leader.config_id);
    SetImageSprite(row / "icon", GameAsset::GetMonsterIcon(config));
    SetTextContentAndQualityColor(row / "txtName", config.Name, leader.qualityType, true);
    SetActive(row / "seal", tower->is_complete());

    if (tower->is_complete()) {
        SetTextContentAndColor(row / "txtState", "已挑战", Color{0, 0, 0, 1});
        // A beaten tower gets an empty action, so its row does not lead to another attack.
        SetButtonAction(row, {});
        return;
    }
    SetTextContentAndColor(row / "txtState", "未挑战", GameColor::TipColor);
    SetButtonAction(row, [tower, info] { OpenTipPage<TowerFormationPage>({tower, info}); });
}

void TowerPage::McCsTowerCommon(const CS_TOWER_COMMON_RSP& rsp) {
    // A failed climb is written to the log and the page stays as it was.
    if (rsp.ret() != 0) return Engine::Log::Error(fmt::format("通天塔通关时出错:{}", rsp.ret()));
    // The reply is read for its result code alone; the new floor is taken from the managers, which
    // must be up to date by now.
    Refresh();
}
