#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"

/// The battle effects and icons that the game knows by name.
class GameAsset {
public:
    using Icon = std::shared_ptr<Engine::Sprite>;

    // Pooled copies: hand them back with `AssetManager::Release`.
    static Engine::Node DamageText(const Engine::Node& parent);
    static Engine::Node SkillName(const Engine::Node& parent);
    static Engine::Node NormalSkill(const Engine::Node& parent);
    static Engine::Node BattleRound(const Engine::Node& parent);

    /// Null if the icon atlas has no picture of that name.
    static Icon GetItemIcon(const std::string& key);
    static Icon GetPlayerIcon();
    /// The card of the `Type` of a row of the monster table.
    template <class MonsterRow>
    static Icon GetMonsterIcon(const MonsterRow& config) {
        return GetMonsterCard(static_cast<int>(config.Type));
    }

private:
    static Icon GetMonsterCard(int monsterType);
};
