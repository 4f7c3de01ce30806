#include "game/rank/RankData.h"

#include <stdexcept>

#include "game/Loadout.h"
#include "store/json/ListBounds.h"

namespace GameLogic {
namespace {

/// Each skill costs memory in a battle and a row on a page.
constexpr std::size_t MaxSkillsPerFighter = Stored::ListBounds::MostSkills;

template <class Record>
void CheckSkillCounts(const RecordView& records) {
    if (records.Exists<Record>([](const Record& held) { return held.skills.size() > MaxSkillsPerFighter; })) {
        throw std::invalid_argument("The opponent's save holds too many skills");
    }
}

}  // namespace

void RankData::Init(std::shared_ptr<const JsonSql> jsonSql, DB_Role opponent) {
    jsonSql_ = std::move(jsonSql);
    role_ = std::move(opponent);

    ReadListData<DB_GongFa>();
    ReadListData<DB_Equip>();
    ReadListData<DB_Level>();
    ReadListData<DB_Skill>();
    ReadListData<DB_Battle_Plan>();
    ReadListData<DB_Pet>();
    CheckSkillCounts<DB_Battle_Plan>(*this);
    CheckSkillCounts<DB_Pet>(*this);
}

const JsonSql& RankData::Save() const {
    if (!jsonSql_) throw std::logic_error("The ranked opponent has no save");
    return *jsonSql_;
}

GameBattleAttr RankData::GetMergeBattleAttr() const {
    return GetConfigAttr() + GetEquipAttr() + GetGongFaAttr();
}

GameBattleAttr RankData::GetConfigAttr() const {
    return GameBattleAttr::GetGameBattleAttr(static_cast<int>(GetRoleLevel()));
}

GameBattleAttr RankData::GetEquipAttr() const {
    return Loadout::GetEquipAttr(*this, role().guid);
}

GameBattleAttr RankData::GetGongFaAttr() const {
    return Loadout::GetGongFaAttr(*this);
}

RoundBattle::BattleSkills RankData::GetCurEquipSkillConfigs() const {
    return Loadout::GetBattleSkills(*this, PlanIndex);
}

std::shared_ptr<DB_Level> RankData::GetLevelData(LevelType type) const {
    if (auto held = Find<DB_Level>([type](const DB_Level& level) { return level.type == type; })) return held;

    auto first = std::make_shared<DB_Level>(role().guid, type);
    first->lv = 1;
    return first;
}

std::uint32_t RankData::GetRoleState() const {
    return static_cast<std::uint32_t>(ConfigManager::Level2State(static_cast<int>(GetRoleLevel())));
}

std::shared_ptr<DB_Battle_Plan> RankData::GetBattlePlan(std::uint32_t index) const {
    const auto held =
        Find<DB_Battle_Plan>([index](const DB_Battle_Plan& plan) { return plan.index == index; });
    return held ? held : std::make_shared<DB_Battle_Plan>(role().guid, index);
}

}  // namespace GameLogic

RoundBattle::BattleUnitPtr RoundBattle::CreateByMapUnit(const GameLogic::RankData& player) {
    return BattleUnit::CreatePlayer(player.role().name.value_or(""), player.GetRoleLevel(),
                                    player.GetMergeBattleAttr(), player.GetCurEquipSkillConfigs());
}
