/*
 * Provides the battle effects and card pictures under fixed names. Effects are pooled copies of
 * templates, while icons are picked by name from one sprite atlas. The atlas is fetched through
 * its loader on each call, which restarts the loader's countdown, so it stays held while icons are
 * requested often enough.
 */
#include "core/assets/GameAsset.h"

#include <array>

#include "core/assets/AssetManager.h"

using ZelvoGame::AssetManager;

namespace {

constexpr const char* IconAtlas = "Atlas/Icon.spriteatlas";

/// By monster type, from 1.
constexpr std::array MonsterCards = {"card_shoulei", "card_guizu", "card_lingzu",
                                     "card_feiqin",  "card_haizu", "card_mozu"};

// "DamageText" becomes the key "Battle/DamageText.qml", which is also the path under which the
// pool files the copy.
Engine::Node BattleEffect(const std::string& name, const Engine::Node& parent) {
    return AssetManager::InstantiateByPool("Battle/" + name + AssetManager::TemplateExtension, parent);
}

}  // namespace

Engine::Node GameAsset::DamageText(const Engine::Node& parent) {
    return BattleEffect("DamageText", parent);
}

Engine::Node GameAsset::SkillName(const Engine::Node& parent) {
    return BattleEffect("SkillName", parent);
}

Engine::Node GameAsset::NormalSkill(const Engine::Node& parent) {
    return BattleEffect("NormalSkill", parent);
}

Engine::Node GameAsset::BattleRound(const Engine::Node& parent) {
    return BattleEffect("BattleRound", parent);
}

GameAsset::Icon GameAsset::GetItemIcon(const std::string& key) {
    const auto atlas = AssetManager::LoadAsset<Engine::SpriteAtlas>(IconAtlas);
    if (!atlas) throw std::runtime_error(std::string("No sprite atlas at ") + IconAtlas);
    return atlas->GetSprite(key);
}

GameAsset::Icon GameAsset::GetPlayerIcon() {
    return GetItemIcon("card_ren");
}

GameAsset::Icon GameAsset::GetMonsterCard(int monsterType) {
    // Types 1 to 6 map to indexes 0 to 5. Anything else, such as 0 or 7, falls back to the first
    // card, so the index stays inside the array.
    const bool isKnown = monsterType >= 1 && monsterType <= std::ssize(MonsterCards);
    return GetItemIcon(MonsterCards[isKnown ? monsterType - 1 : 0]);
}
