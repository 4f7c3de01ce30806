/*
 * Keeps the 26 attributes in an array indexed by their number minus one, and other types in a side
 * list. `Set` sends each write to one of the two, `GetExtra` serves reads from the side list, and
 * the operators build a new set from the 26 alone.
 */
#include "config/attributes/GameBattleAttr.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

BattleStat GameBattleAttr::GetExtra(BattleAttrType type) const {
    const auto extra = std::ranges::find(extras_, type, &Entry::first);
    if (extra == extras_.end()) throw std::out_of_range("No battle attribute " + EnumName(type));
    return extra->second;
}

void GameBattleAttr::Set(BattleAttrType type, BattleStat stat) {
    // Type 0 wraps round to the largest index, so it fails this test too and lands among the
    // extras.
    if (IndexOf(type) < values_.size()) {
        values_[IndexOf(type)] = stat;
    } else if (const auto extra = std::ranges::find(extras_, type, &Entry::first); extra != extras_.end()) {
        extra->second = stat;
    } else {
        extras_.emplace_back(type, stat);
    }
}

void GameBattleAttr::SetSnapshotValue(std::uint32_t type, std::uint32_t value) {
    // Single precision holds whole numbers exactly up to 16,777,216; 16,777,217 is stored as
    // 16,777,216.
    Set(static_cast<BattleAttrType>(type), BattleStat(static_cast<float>(value)));
}

std::vector<GameBattleAttr::Entry> GameBattleAttr::GetEntries() const {
    std::vector<Entry> entries;
    for (const auto type : AllBattleAttrTypes) entries.emplace_back(type, (*this)[type]);
    entries.insert(entries.end(), extras_.begin(), extras_.end());
    return entries;
}

void GameBattleAttr::BattleTest() {
    Set(BattleAttrType::Health, 10'000'000);
    Set(BattleAttrType::PhysicalDamage, 1);
    Set(BattleAttrType::MagicalDamage, 1);
}

std::string GameBattleAttr::ToString() const {
    std::string text;
    for (const auto& [type, stat] : GetEntries()) {
        if (stat.GetModifiedValue() != 0) text += fmt::format("{}:{}\n", EnumName(type), stat.ToString());
    }
    return text;
}

GameBattleAttr operator+(const GameBattleAttr& a, const GameBattleAttr& b) {
    GameBattleAttr sum;
    for (const auto type : AllBattleAttrTypes) sum.Set(type, a[type] + b[type]);
    return sum;
}

GameBattleAttr operator*(const GameBattleAttr& attr, float factor) {
    GameBattleAttr product;
    for (const auto type : AllBattleAttrTypes) {
        // The cast applies the modifier and cuts the result before scaling: base 10 with modifier
        // 0.25 becomes 12, and a factor of 1.5 gives 18.
        product.Set(type, Numeric::Saturate<int>(static_cast<float>(attr[type]) * factor));
    }
    return product;
}
