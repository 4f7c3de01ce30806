/*
 * Shows one map unit or resident as a record sheet with buttons. OnOpen picks the sheet builder by
 * what the argument holds, and the buttons for fighting and gathering send a request with the
 * unit's id. The answer comes back through the net events, where the page closes and the battle or
 * the rewards open.
 */
#include "ui/pages/legacy/MapUnitInfoPage.h"

#include "client/phone/GameReport.h"
#include "engine/Log.h"
#include "engine/view/Markup.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/shop/ShopPage.h"

using Engine::Markup::Literal;

namespace {

constexpr const char* CultivatorTitle = "修真者";

std::string RealmOf(std::uint32_t level) {
    return ConfigManager::GetLevelName(static_cast<int>(level));
}

RecordSheet MonsterSheet(const PB_MAP_UNIT& unit) {
    const auto& monster = unit.monster();
    const auto& config = ConfigManager::Require<MonsterInfoConfig>(monster.monster_id());
    CS_MAP_BATTLE_REQ req;
    req.set_id(unit.id());
    // The request is captured by value, since the button is pressed after this function has
    // returned.
    const auto attack = [req] {
        GameReport::Battle();
        BasePage::send().MAP_BATTLE(req);
    };
    return {.title = "妖兽",
            .description = config.Des,
            .rows = {{"名称:", config.Name},
                     {"类型:", config.GetTypeString()},
                     {"境界:", RealmOf(monster.level())},
                     {"掉落:", config.GetRewardString(monster.level(), monster.quality())}},
            .buttons = {{"攻击", attack}}};
}

// Shared by plants and ores. The request carries the id of the unit on the map, not the config id
// that gave the name.
RecordSheet ResourceSheet(const PB_MAP_UNIT& unit, const std::string& title, const std::string& name) {
    CS_MAP_COLLECT_REQ req;
    req.set_id(unit.id());
    const auto gather = [req] { BasePage::send().MAP_COLLECT(req); };
    return {.title = title, .rows = {{"名称", name}}, .buttons = {{"采集", gather}}};
}

// Plants are looked up among the plant configs but ores among the items, each by the config id in
// its own part of the message. Names that come with the message itself pass through Literal, while
// config names are shown as they are.
RecordSheet UnitSheet(const PB_MAP_UNIT& unit) {
    switch (static_cast<MapUnitType>(unit.type())) {
        case MapUnitType::Monster: return MonsterSheet(unit);
        case MapUnitType::Player:
            return {.title = CultivatorTitle,
                    .rows = {{"名称", Literal(unit.player().name())}, {"境界", RealmOf(unit.player().lv())}}};
        case MapUnitType::Plant: {
            const auto& plant = ConfigManager::Require<PlantInfoConfig>(unit.plant().config_id());
            return ResourceSheet(unit, "灵植", plant.Name);
        }
        case MapUnitType::Ore: {
            const auto& ore = ConfigManager::Require<ItemInfoConfig>(unit.ore().config_id());
            return ResourceSheet(unit, "灵矿", ore.GetColorName());
        }
        case MapUnitType::Npc:
            return {.title = CultivatorTitle,
                    .rows = {{"名称", Literal(unit.npc().name())}},
                    .buttons = {{"TODO", [] {}}}};
    }
    // A type without a case is logged and yields an empty sheet.
    Engine::Log::Error(fmt::format("TODO:{}", unit.type()));
    return {};
}

RecordSheet ResidentSheet(const NPCInfoConfig& npc) {
    return {.title = CultivatorTitle,
            .rows = {{"名称", npc.Name}, {"境界", "未知"}},
            .buttons = {{"交易", [] { Navigation::OpenTipPage<ShopPage>(); }}}};
}

}  // namespace

void MapUnitInfoPage::OnOpen(MapUnitInfoPageArg arg) {
    // A page from the pool must not show or do anything of its last entry, should this one be unknown.
    SetTextContent("content/common/title/lblTitle", "");
    ShowRecord({.description = ""});

    if (arg.unit) return ShowRecord(UnitSheet(*arg.unit));
    if (arg.npc) return ShowRecord(ResidentSheet(*arg.npc));
    Engine::Log::Error("TODO");
}

BasePage::Events MapUnitInfoPage::GetNetEvents() {
    return {Regist(&MapUnitInfoPage::McCsMapBattle), Regist(&MapUnitInfoPage::McCsMapCollect)};
}

void MapUnitInfoPage::McCsMapBattle(const CS_MAP_BATTLE_RSP& rsp) {
    // Closing comes first, so that it is this page that closes and not the battle page opened
    // next. A refused request still closes the page, but opens no battle.
    CloseCurPage();
    if (!ReportRefusal(rsp, "错误的战斗目标:")) OpenBattlePage(rsp.record());
}

void MapUnitInfoPage::McCsMapCollect(const CS_MAP_COLLECT_RSP& rsp) {
    // The same order as for a battle: close this page, then show the rewards unless the request
    // was refused.
    CloseCurPage();
    if (!ReportRefusal(rsp, "错误的采集目标:")) OpenRewardPage(rsp.rewards());
}
