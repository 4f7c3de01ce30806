/*
 * Draws the monsters of one tower formation in fixed slots and lets the player attack the tower
 * they belong to. The monsters come ready-made in the argument; the attack needs just the tower's
 * guid. An accepted attack leads to the battle page with the record from the reply.
 */
#include "ui/pages/tower/TowerFormationPage.h"

#include "client/mirrors/RoleManager.h"
#include "client/phone/GameReport.h"
#include "core/assets/GameAsset.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/tower/TowerUnitInfoPage.h"

void TowerFormationPage::OnOpen(TowerFormationPageArg arg) {
    BindClose();
    SetButtonAction("content/context/btnAtk", [guid = arg.tower->guid()] { Attack(guid); });
    // The monsters are copied into the callback, so it does not rely on `arg`, which ends with
    // OnOpen. `at` throws if the layout has more slots than the formation has entries.
    SetConstList("content/context/formation",
                 [this, monsters = arg.info.monsters](int index, const Node& slot) {
                     DrawSlot(monsters.at(index), slot);
                 });
}

BasePage::Events TowerFormationPage::GetNetEvents() {
    return {Regist(&TowerFormationPage::McCsTowerAtk)};
}

void TowerFormationPage::DrawSlot(const std::optional<TowerUnitInfo::Monster>& monster, const Node& slot) {
    SetActive(slot / "empty", !monster);
    SetActive(slot / "BattleNode", monster.has_value());
    if (!monster) {
        // An empty action replaces whatever the slot would have opened, as there is no monster to
        // show.
        SetButtonAction(slot, {});
        return;
    }

    const auto& config = ConfigManager::Require<MonsterInfoConfig>(monster->config_id);
    SetTextContentAndQualityColor(slot / "BattleNode/content/txtName",
                                  fmt::format("Lv.{0}\n{1}", monster->lv, config.Name), monster->qualityType,
                                  false);
    SetImageSprite(slot / "BattleNode/content/icon", GameAsset::GetMonsterIcon(config));
    // The optional is captured by value and is known to be filled here, so dereferencing it on a
    // later press is sound.
    SetButtonAction(slot, [monster] { OpenTipPage2<TowerUnitInfoPage>({*monster}); });
}

void TowerFormationPage::Attack(std::int64_t towerGuid) {
    CS_TOWER_ATK_REQ req;
    req.set_guid(towerGuid);
    send().TOWER_ATK(req);
    // Reported right after sending, without waiting for the reply, so a refused attack is reported
    // too.
    GameReport::Tower(RoleManager::role().cur_tower_lv());
}

void TowerFormationPage::McCsTowerAtk(const CS_TOWER_ATK_RSP& rsp) {
    if (ReportRefusal(rsp, "战斗错误:")) return;
    OpenBattlePage(rsp.record());
}
