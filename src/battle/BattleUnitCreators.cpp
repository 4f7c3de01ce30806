// The creators of BattleUnit. Those that take a type of a higher layer stand beside that type.

#include "battle/BattleUnit.h"
#include "store/RecordAttrs.h"

namespace RoundBattle {

namespace {

BattleUnitPtr CreateUnhurt(BattleUnitType type, std::uint32_t level, GameBattleAttr attributes,
                           BattleSkills skills) {
    auto unit = std::make_shared<BattleUnit>(type, level, std::move(attributes), std::move(skills));
    unit->curHp = unit->maxHp();
    return unit;
}

}  // namespace

BattleUnitPtr BattleUnit::CreatePlayer(std::string name, std::uint32_t level, GameBattleAttr attributes,
                                       BattleSkills skills) {
    auto unit = CreateUnhurt(BattleUnitType::Player, level, std::move(attributes), std::move(skills));
    unit->roleName = std::move(name);
    return unit;
}

BattleUnitPtr BattleUnit::CreateMonster(int configId, std::uint32_t level, GameBattleAttr attributes,
                                        BattleSkills skills) {
    auto unit = CreateUnhurt(BattleUnitType::Monster, level, std::move(attributes), std::move(skills));
    unit->monsterId = configId;
    return unit;
}

BattleUnitPtr BattleUnit::CreateByMonster(const MonsterInfoConfig& config, int level, BattleSkills skills,
                                          GameQualityType qualityType) {
    return CreateMonster(config.Id, static_cast<std::uint32_t>(level),
                         GameBattleAttr::GetGameBattleAttr(level, config, qualityType), std::move(skills));
}

BattleUnitPtr BattleUnit::CreateByTower(const TowerUnitInfo::Monster& monster) {
    const auto& config = ConfigManager::Require<MonsterInfoConfig>(monster.config_id);
    return CreateByMonster(config, static_cast<int>(monster.lv), CreateBattleSkills(monster.skills),
                           monster.qualityType);
}

BattleUnitPtr BattleUnit::Create(const GameLogic::DB_Share& share) {
    return CreatePlayer(share.name.value_or(""), share.lv, GameLogic::GetGameBattleAttr(share),
                        CreateBattleSkills(share.skills));
}

BattleUnitPtr BattleUnit::Create(const GameLogic::DB_Pet& pet) {
    BattleSkills skills;
    for (const auto& skill : pet.skills) skills.push_back(BattleSkill::Create(skill.config_id, skill.lv));

    auto unit =
        CreateUnhurt(BattleUnitType::Pet, pet.lv, GameLogic::GetGameBattleAttr(pet), std::move(skills));
    unit->monsterId = static_cast<int>(pet.config_id);
    unit->quality = static_cast<std::uint32_t>(pet.GetQuality());
    return unit;
}

}  // namespace RoundBattle
