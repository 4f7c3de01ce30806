/*
 * Loads the records whose role guid matches the signed-in role, and finds or creates its level
 * tracks and battle plans. `Init` must come first, since its role supplies the guid for that
 * filter and for records added later. A version change also drops loaded records whose config row
 * is gone. Lookups create what is missing, so even reading a level can add a record.
 */
#include "store/SessionData.h"

#include <fmt/format.h>

#include <stdexcept>

#include "config/ConfigManager.h"
#include "core/services/Debug.h"
#include "engine/Runtime.h"

namespace GameLogic {
namespace {

template <class Record, class Config>
void RemoveThoseWithoutRow(SessionData& data, std::string_view message) {
    for (const auto& record : data.FindAll<Record>()) {
        if (ConfigManager::GetConfig<Config>(record->config_id)) continue;
        Debug::LogError(fmt::format("{}{}", message, record->config_id));
        data.Remove(*record, false);
    }
}

}  // namespace

bool SessionData::Init(DB_Role signedIn) {
    role_ = std::move(signedIn);
    const auto isOwn = [owner = role_->guid](const DB_RoleData& record) { return record.role_guid == owner; };
#define LOAD(Record, ...) ReadListData<Record>(isOwn);
    ROLE_RECORDS(LOAD)
#undef LOAD

    const auto& version = Engine::Runtime::environment().version;
    // A role last played at version 1 and opened at version 2 is stamped 2 and repaired once; the
    // next call with that stamp returns here.
    if (role_->version == version) return true;
    role_->version = version;
    RepairAfterUpdate();
    return false;
}

void SessionData::RepairAfterUpdate() {
    Debug::Log("版本号不一致 正在检测配置信息");
    RemoveThoseWithoutRow<DB_Item, ItemInfoConfig>(*this, "找不到道具:");
    RemoveThoseWithoutRow<DB_Pet, MonsterInfoConfig>(*this, "找不到灵兽:");
    RemoveThoseWithoutRow<DB_GongFa, GongFaInfoConfig>(*this, "找不到功法:");
    RemoveThoseWithoutRow<DB_Skill, SkillConfig>(*this, "找不到技能:");
    RemoveThoseWithoutRow<DB_DanFang, AlchemyFormulaConfig>(*this, "找不到丹方:");
    // Unlike the removals above, these two go straight to the open store and clear the records of
    // every role.
    SqlManager::Clear<DB_Map_Plant>();
    SqlManager::Clear<DB_Map_Ore>();
}

DB_Role& SessionData::role() {
    if (!role_) throw std::logic_error("No role has been loaded");
    return *role_;
}

std::shared_ptr<DB_Level> SessionData::GetLevelData(LevelType type) {
    if (auto held = Find<DB_Level>([type](const DB_Level& level) { return level.type == type; })) return held;

    DB_Level level(role().guid, type);
    level.lv = 1;
    return Add(level);
}

std::uint32_t SessionData::GetRoleState() {
    return ConfigManager::Level2State(static_cast<int>(GetRoleLevel()));
}

// Level gives state, and state picks the row, so asking for limits can add the missing cultivation
// track.
const StateInfoConfig& SessionData::GetRealmLimits() {
    return ConfigManager::Require<StateInfoConfig>(GetRoleState());
}

std::shared_ptr<DB_Battle_Plan> SessionData::GetBattlePlan(std::uint32_t index) {
    const auto held =
        Find<DB_Battle_Plan>([index](const DB_Battle_Plan& plan) { return plan.index == index; });
    return held ? held : Add(DB_Battle_Plan(role().guid, index));
}

}  // namespace GameLogic
