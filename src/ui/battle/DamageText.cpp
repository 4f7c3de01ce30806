#include "ui/battle/DamageText.h"

#include <array>

#include "core/assets/AssetManager.h"
#include "core/assets/GameAsset.h"
#include "engine/Log.h"
#include "engine/scene/Time.h"

namespace {

// How far above the centre of its target's icon a number ends its rise, so that it starts clear of the health
// bar under an icon on top, and ends clear of the bar over an icon at the bottom. It may stand out of the
// card on the icon's side, towards the enemy: it is drawn over any card there.
constexpr float AboveIconOnTop = 6;
constexpr float AboveIconBelow = 27;
constexpr float NumberLifeTime = 1;

std::string UnknownType(std::uint32_t type) {
    Engine::Log::Error(fmt::format("TODO:{}", type));
    return {};
}

std::string ElementWord(std::uint32_t type) {
    constexpr std::array words = {"", "金系", "木系", "水系", "火系", "土系"};
    return type < words.size() ? words[type] : UnknownType(type);
}

std::string DamageWord(std::uint32_t type) {
    switch (static_cast<SkillConfig::DamageType>(type)) {
        case SkillConfig::DamageType::PhysicalDamage: return "外功";
        case SkillConfig::DamageType::MagicalDamage: return "法术";
        default: return UnknownType(type);
    }
}

}  // namespace

void DamageText::Show(const Node& parent, const Node& target,
                      const GameProtocol::PB_SKILL_DAMAGE_RESULT& blow) {
    for (const auto& shown : parent->Children()) {
        if (const auto earlier = shown->GetComponent<DamageText>()) earlier->GiveWayOver(target);
    }
    auto node = GameAsset::DamageText(parent);
    // The icon where it rests: the body may be flinching.
    const auto body = target / "content";
    const auto icon = (body / "icon")->Position() - body->Position();
    const float above = icon.y > 0 ? AboveIconOnTop : AboveIconBelow;
    node->SetPosition(target->Position() + icon + Engine::Vector2{0, above});
    const auto text = node->GetOrAddComponent<DamageText>();
    text->target_ = target;
    text->shownAt_ = Engine::Time::Now();
    if (!blow.is_hit()) {
        text->Miss();
    } else if (blow.is_crit()) {
        text->Crit(blow.damage(), blow.damage_type(), blow.element_type());
    } else {
        text->Normal(blow.damage(), blow.damage_type(), blow.element_type());
    }
    node->GetComponent<Engine::Animation>()->Play("show");
    ZelvoGame::AssetManager::Release(node, NumberLifeTime);
}

void DamageText::GiveWayOver(const Node& target) {
    // A pooled copy that went back to the pool and came out again is another number.
    if (target_ == target && gameObject()->ActiveSelf() && Engine::Time::Now() < shownAt_ + NumberLifeTime) {
        gameObject()->SetActive(false);
    }
}

void DamageText::HideAll() {
    for (const auto* style : {"normal", "miss", "crit"}) (gameObject() / style)->SetActive(false);
}

void DamageText::Miss() {
    ShowStyle("miss");
}

void DamageText::Normal(std::uint32_t value, std::uint32_t damageType, std::uint32_t elementType) {
    ShowNumber("normal", value, GetTypeString(damageType, elementType));
}

void DamageText::Crit(std::uint32_t value, std::uint32_t damageType, std::uint32_t elementType) {
    ShowNumber("crit", value, GetTypeString(damageType, elementType));
}

std::string DamageText::GetTypeString(std::uint32_t damageType, std::uint32_t elementType) {
    const auto element = ElementWord(elementType);
    return element + DamageWord(damageType);
}

Node DamageText::ShowStyle(const char* style) {
    HideAll();
    const auto node = gameObject() / style;
    node->SetActive(true);
    return node;
}

void DamageText::ShowNumber(const char* style, std::uint32_t value, const std::string& caption) {
    const auto number = ShowStyle(style);
    number->GetComponent<Engine::Text>()->SetText(fmt::format("-{}", value));
    (number / "type")->GetComponent<Engine::Text>()->SetText(caption);
}
