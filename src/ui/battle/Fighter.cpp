/*
 * Binds one unit's data to the card that shows it. The Show methods write the unit's current
 * values to the card, and LoseHealth changes the stored unit before showing it again, so the two
 * agree. LeaveSlot and ReturnToSlot are a pair around an attack.
 */
#include "ui/battle/Fighter.h"

#include <algorithm>

#include "config/GameColor.h"
#include "core/assets/GameAsset.h"
#include "engine/Log.h"
#include "engine/scene/Tween.h"
#include "engine/view/Markup.h"
#include "ui/framework/PageControls.h"
#include "ui/text/CommonText.h"
#include "ui/widgets/ProgressBar.h"

// The slot is whatever holds the card now, so a fighter must be made while its card is in its
// slot.
Fighter::Fighter(Node card, GameProtocol::PB_BATTLE_UNIT unit)
    : card_(std::move(card)), slot_(card_->Parent()), unit_(std::move(unit)) {}

Engine::Animation& Fighter::body() const {
    return *(card_ / "content")->GetComponent<Engine::Animation>();
}

Engine::Text& Fighter::Label(std::string_view path) const {
    return *(card_ / path)->GetComponent<Engine::Text>();
}

std::optional<std::string> Fighter::Name() const {
    switch (static_cast<BattleUnitType>(unit_.type())) {
        case BattleUnitType::Player: return Engine::Markup::Literal(unit_.role_name());
        case BattleUnitType::Monster:
        case BattleUnitType::Pet: return ConfigManager::Require<MonsterInfoConfig>(unit_.monster_id()).Name;
    }
    Engine::Log::Error(fmt::format("未处理的战斗单位类型:{}", unit_.type()));
    return {};
}

void Fighter::ShowName() const {
    Label("content/txtName").SetText(Name().value_or(""));
}

void Fighter::ShowPortrait() const {
    const auto name = Name();
    if (!name) return;

    auto& label = Label("content/txtName");
    auto& icon = *(card_ / "content/icon")->GetComponent<Engine::Image>();
    label.SetText(fmt::format("Lv.{0} {1}", unit_.lv(), *name));
    if (static_cast<BattleUnitType>(unit_.type()) == BattleUnitType::Player) {
        icon.SetSprite(GameAsset::GetPlayerIcon());
    } else {
        label.SetColor(ParseColor(GetQualityColor(unit_.quality())));
        icon.SetSprite(
            GameAsset::GetMonsterIcon(ConfigManager::Require<MonsterInfoConfig>(unit_.monster_id())));
    }
}

void Fighter::ShowHealth() const {
    // A maximum of 0 counts as 1, which avoids a division by zero. 150 of 200 gives 0.75.
    const float share = static_cast<float>(unit_.hp()) / static_cast<float>(std::max(unit_.max_hp(), 1u));
    (card_ / "content/hp")->GetOrAddComponent<ProgressBar>()->SetValue(share);
    Label("content/hp/text").SetText(std::to_string(unit_.hp()));
}

void Fighter::LoseHealth(std::uint32_t damage) {
    // Health is unsigned, so the loss is capped first: 30 health and 50 damage give 30 - 30 = 0
    // instead of wrapping round.
    unit_.set_hp(unit_.hp() - std::min(damage, unit_.hp()));
    ShowHealth();
}

Engine::Vector2 Fighter::LeaveSlot(const Node& stage) const {
    card_->SetParentKeepingPosition(stage);
    return card_->Position();
}

void Fighter::ReturnToSlot() const {
    if (!card_) return;
    // A move still running would go on shifting the card after it is centred.
    Engine::Tween::StopAll(card_);
    card_->SetParent(slot_);
    card_->SetLocalPosition({});
}
