#include "game/share/Snapshot.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/text/Utf8.h"
#include "game/GameSession.h"

namespace GameLogic::GameShare {

namespace {

constexpr std::size_t MaxNameLength = 32;

void Expect(bool holds, const char* fault) {
    if (!holds) throw std::invalid_argument(fault);
}

void CheckAttrs(const PlayerShareData& player) {
    std::set<std::uint32_t> types;
    for (const auto& attr : player.attrs()) {
        Expect(attr.type() >= 1 && attr.type() <= AllBattleAttrTypes.size(), "Unknown attribute");
        Expect(types.insert(attr.type()).second, "Repeated attribute");
        Expect(std::in_range<int>(attr.value()), "Attribute too large");
    }
}

void CheckSkills(const PlayerShareData& player) {
    std::set<std::uint32_t> ids;
    for (const auto& skill : player.skills()) {
        Expect(ids.insert(skill.config_id()).second, "Repeated skill");
        // Throws for an unknown skill or level.
        ConfigManager::Require<SkillConfig>(skill.config_id()).GetSkillEffectConfig(skill.lv());
    }
}

}  // namespace

PlayerShareData GetPlayerShareData(GameSession& session) {
    PlayerShareData player;
    player.set_role_lv(session.Level());
    player.set_share_guid(session.role_guid());
    if (const auto& name = session.GetRole().name) {
        player.set_role_name(std::string(Utf8::Left(Utf8::Sanitize(*name), MaxNameLength)));
    }

    const auto merged = session.GetMergeBattleAttr();
    for (const auto type : AllBattleAttrTypes) {
        const int least = type == BattleAttrType::Health ? 1 : 0;
        auto& attr = *player.add_attrs();
        attr.set_type(static_cast<std::uint32_t>(type));
        attr.set_value(static_cast<std::uint32_t>(std::max(least, merged[type].GetModifiedValue())));
    }

    std::set<int> skillIds;
    for (const auto& equipped : session.GetCurEquipSkillConfigs()) {
        if (!skillIds.insert(equipped->skillConfig->Id).second) continue;
        auto& skill = *player.add_skills();
        skill.set_config_id(static_cast<std::uint32_t>(equipped->skillConfig->Id));
        skill.set_lv(equipped->lv);
    }
    return player;
}

void CheckSnapshot(const PlayerShareData& player) {
    Expect(Utf8::IsValid(player.role_name()) && Utf8::Length(player.role_name()) <= MaxNameLength,
           "Bad name");
    CheckAttrs(player);
    CheckSkills(player);
    if (player.role_lv() == 0) return;

    Expect(ConfigManager::TryGetConfig<GradeInfoConfig>(player.role_lv()), "Unknown level");
    Expect(GetGameBattleAttr(player)[BattleAttrType::Health].GetModifiedValue() > 0, "No health");
}

GameBattleAttr GetGameBattleAttr(const PlayerShareData& player) {
    GameBattleAttr attrs;
    for (const auto& attr : player.attrs()) attrs.SetSnapshotValue(attr.type(), attr.value());
    return attrs;
}

}  // namespace GameLogic::GameShare

GameLogic::GameShare::PlayerShareData GameLogic::GameSession::GetPlayerShareData() {
    return GameShare::GetPlayerShareData(*this);
}

RoundBattle::BattleUnitPtr RoundBattle::CreateTest(const GameLogic::GameShare::PlayerShareData& player) {
    BattleSkills skills;
    for (const auto& skill : player.skills())
        skills.push_back(BattleSkill::Create(skill.config_id(), skill.lv()));
    return BattleUnit::CreatePlayer(player.role_name(), player.role_lv(),
                                    GameLogic::GameShare::GetGameBattleAttr(player), std::move(skills));
}
