/*
 * Turns a list of materials into one piece of equipment, with a chance of failure. The request is
 * first grouped into portions, each portion is checked against the player's stack, and the total
 * forge value is held against what the forging level allows. Only then are the materials spent and
 * the roll made. Experience is added and the level settled whether the roll succeeds or not.
 */
#include "game/handlers/ForgingHandle.h"

#include <map>

#include "core/random/Random.h"
#include "game/common/ForgingCommon.h"
#include "game/handlers/CraftLevel.h"
#include "store/Object2Proto.h"

namespace GameLogic {

using namespace GameProtocol;

namespace {

// Integer division drops the rest: a forge value of 57 gives 5 experience, and one below 10 gives
// none.
constexpr int ForgeValuePerExp = 10;

/// So many units of one material.
struct Portion {
    std::uint32_t itemId;
    std::uint32_t units;
};

/// In the order in which the materials are first named.
std::vector<Portion> Portions(const CS_EQUIP_FORGE_REQ& req) {
    // Materials 7, 9, 7 become two units of 7 and one of 9. Grouping lets the stack check see the
    // whole demand; taken one by one, both 7s would pass against a stack of 1.
    std::vector<Portion> portions;
    std::map<std::uint32_t, std::size_t> places;
    for (const auto itemId : req.mats()) {
        // The size before the push is the index that a new portion will get; for a known item the
        // stored index stays.
        const auto [place, isNew] = places.try_emplace(itemId, portions.size());
        if (isNew) portions.push_back({itemId, 0});
        portions[place->second].units += 1;
    }
    return portions;
}

EquipType TypeFor(const std::vector<DB_EquipAttr>& attrs) {
    const auto hasAny = [&](std::initializer_list<BattleAttrType> types) {
        return std::ranges::any_of(attrs, [&](const DB_EquipAttr& attr) {
            return std::ranges::count(types, static_cast<BattleAttrType>(attr.attr_type)) > 0;
        });
    };
    using enum BattleAttrType;
    // Attack is tested first, so a piece with both attack and defense attributes is an attack
    // piece. Support is what remains when neither list matches.
    if (hasAny({PhysicalDamage, MagicalDamage, PhysicalCriticalDamage, MagicalCriticalDamage, MetalDamage,
                WoodDamage, WaterDamage, FireDamage, EarthDamage})) {
        return EquipType::Attack;
    }
    if (hasAny({PhysicalDefense, MagicalDefense, PhysicalCriticalDefense, MagicalCriticalDefense,
                MetalDefense, WoodDefense, WaterDefense, FireDefense, EarthDefense})) {
        return EquipType::Defense;
    }
    return EquipType::Support;
}

/// A new piece with one attribute for each unit of material.
DB_Equip Forge(std::int64_t roleGuid, const std::vector<Portion>& portions) {
    DB_Equip equip(roleGuid);
    for (const auto& [itemId, units] : portions) {
        const auto& material = ConfigManager::Require<ItemInfoConfig>(itemId);
        for (std::uint32_t unit = 0; unit < units; ++unit) {
            equip.attrs.push_back(ForgingCommon::CreateEquipAttr(equip.guid, material));
        }
    }
    // Type, level and quality are read from the finished attribute list, and the name needs the
    // type, so this order matters.
    equip.type = TypeFor(equip.attrs);
    equip.lv = ForgingCommon::GetEquipLv(equip.attrs);
    equip.quality = ForgingCommon::GetEquipQuality(equip.attrs);
    equip.name = ForgingCommon::GetEquipName(equip.type);
    return equip;
}

}  // namespace

void ForgingHandle::BindEvent() {
    Bind(&ForgingHandle::EQUIP_FORGE);
}

CS_EQUIP_FORGE_RSP ForgingHandle::EQUIP_FORGE(const CS_EQUIP_FORGE_REQ& req) {
    if (req.mats().empty()) return Refuse(-1, "锻造材料不能为空");

    const auto portions = Portions(req);
    std::vector<std::shared_ptr<DB_Item>> stacks;
    std::int64_t forgeValue = 0;
    for (const auto& [itemId, units] : portions) {
        // Every portion adds one entry, so stacks and portions share their indexes, which the
        // spending loop relies on.
        const auto stack = stacks.emplace_back(FindItemByConfig(itemId));
        if (!stack) return Refuse(-2, "道具不存在");
        if (stack->count < units) return Refuse(-3, "道具数量不足");
        const auto& material = ConfigManager::Require<ItemInfoConfig>(itemId);
        if (material.IsForgeMat != 1) return Refuse(-4, "该道具不是炼器材料:{}", material.Name);
        forgeValue += std::int64_t{material.GetForgeValue()} * units;
    }
    const auto track = GetLevelData(LevelType::Forging);
    // A total equal to the allowed value still passes.
    if (forgeValue > ConfigManager::GetForgeValue(gameData().GetRoleState(), track->lv)) {
        return Refuse(-5, "当前炼器术不足以使用这么高的灵力材料");
    }

    // All checks are behind, so no refusal can leave the materials partly spent. They are gone
    // even if the roll below fails.
    for (std::size_t i = 0; i < stacks.size(); ++i) SpendItem(*stacks[i], portions[i].units);

    CS_EQUIP_FORGE_RSP rsp;
    if (ZelvoEngine::Random::IsTrigger(GameConst::Forge_Success_Rate)) {
        *rsp.mutable_equip() = Object2Proto::ToProto(gameData().Add(Forge(role_guid(), portions)));
        rsp.set_is_success(true);
    }

    // A failed forging is practice too.
    session().Task_ForgingSuc();
    const auto practice = Numeric::Saturate<std::uint64_t>(forgeValue / ForgeValuePerExp);
    Debug::Log(fmt::format("获取炼器经验:{}", practice));
    // The experience must be added before settling, because SettleCraftLevel compares it with the
    // cost of the level and also writes the track.
    AddCapped(track->exp, practice);
    SettleCraftLevel<ForgingInfoConfig>(gameData(), *track);
    return rsp;
}

}  // namespace GameLogic
