/*
 * Handles feeding, release, locking and rerolling of the player's pets. Each handler loads the pet
 * by guid, refuses bad requests before it changes anything, then edits the record in place and
 * hands it to UpdateData, without which the change is not reported. Rerolls take two requests:
 * Reroll pays an item for a draw, and Select later adopts or drops the pending candidates. The
 * skill and attribute handlers are thin wrappers that pass member pointers to these two templates.
 */
#include "game/handlers/PetHandle.h"

#include "game/common/PetCommon.h"

namespace GameLogic {

using namespace GameProtocol;

namespace {

constexpr std::size_t MostReleasedAtOnce = 10;

/// As many of the offered items as it takes to cross into `levelCap`, and at least one.
std::int64_t ItemsToFeed(const DB_Pet& pet, std::uint32_t levelCap, int expPerItem, std::uint32_t offered) {
    // Starts below zero by the experience already held. A pet of level 3 with 50, a cap of 5 and
    // steps of 100 and 200 lacks 250; at 100 per item that makes 250 / 100 + 1 = 3 items.
    auto missing = -std::int64_t{pet.exp};
    for (auto lv = pet.lv; lv < levelCap; ++lv) {
        const auto* level = ConfigManager::TryGetConfig<PetInfoConfig>(lv);
        // Levels without a row cannot be reached, so the sum ends at the last one described.
        if (!level) break;
        missing += level->UpExp;
    }
    // An item worth nothing would divide by zero; it counts as one item instead.
    const auto enough = (expPerItem == 0 ? 0 : missing / expPerItem) + 1;
    // The offer must be at least 1, since std::clamp is undefined when its bounds cross;
    // PET_ADD_EXP refuses a count of zero.
    return std::clamp<std::int64_t>(enough, 1, offered);
}

// Turns experience into levels and carries the rest over: with steps of 100 and 200 from level 3,
// 350 gives level 5 and leaves 50. At the cap the remainder stays on the pet.
void Grow(DB_Pet& pet, std::uint32_t levelCap) {
    while (pet.lv < levelCap) {
        const auto* level = ConfigManager::TryGetConfig<PetInfoConfig>(pet.lv);
        if (!level || std::cmp_less(pet.exp, level->UpExp)) return;
        pet.exp -= level->UpExp;
        pet.lv += 1;
    }
}

}  // namespace

void PetHandle::BindEvent() {
    Bind(&PetHandle::PET_ADD_EXP);
    Bind(&PetHandle::PET_DEC);
    Bind(&PetHandle::PET_LOCK);
    Bind(&PetHandle::PET_RANDOM_SKILL);
    Bind(&PetHandle::PET_RANDOM_ATTR);
    Bind(&PetHandle::PET_RANDOM_SKILL_SELECT);
    Bind(&PetHandle::PET_RANDOM_ATTR_SELECT);
}

CS_PET_ADD_EXP_RSP PetHandle::PET_ADD_EXP(const CS_PET_ADD_EXP_REQ& req) {
    const auto pet = gameData().Find<DB_Pet>(req.guid());
    if (!pet) return Refuse(-1, "找不到灵宠:{}", req.guid());
    const auto levelCap = GetLevel(LevelType::Cultivation);
    if (pet->lv >= levelCap) return Refuse(-2, "灵宠等级不能大于玩家等级:{}", pet->lv);
    if (!ConfigManager::TryGetConfig<PetInfoConfig>(pet->lv))
        return Refuse(-3, "找不到当前等级的配置表:{}", pet->lv);
    // A level with no successor in the table is the highest, so food would be wasted on it.
    if (!ConfigManager::TryGetConfig<PetInfoConfig>(pet->lv + 1)) {
        return Refuse(-4, "获取经验失败,已经到达最大等级:{}", pet->lv);
    }

    const auto stack = FindItemByConfig(req.config_id());
    if (!stack) return Refuse(-5, "道具不存在:{}", req.config_id());
    if (req.count() == 0 || stack->count < req.count()) return Refuse(-6, "道具数量不足:{}", req.config_id());
    const auto& food = ConfigManager::Require<ItemInfoConfig>(req.config_id());
    const auto expPerItem = food.GetPetExpValue();
    if (!expPerItem) return Refuse(-7, "该道具不是灵宠经验道具:{}", food.Name);

    // May be less than the count requested; the surplus stays in the stack.
    const auto fed = ItemsToFeed(*pet, levelCap, *expPerItem, req.count());
    SpendItem(*stack, fed);
    // Feeding locks the pet, which keeps it out of a later release of all.
    pet->is_lock = true;
    AddCapped(pet->exp, Numeric::Saturate<std::uint64_t>(fed * *expPerItem));
    // Must follow the added experience, which it spends on levels.
    Grow(*pet, levelCap);
    gameData().UpdateData(*pet);
    return {};
}

CS_PET_DEC_RSP PetHandle::PET_DEC(const CS_PET_DEC_REQ& req) {
    std::vector<std::shared_ptr<DB_Pet>> pets;
    if (req.is_all()) {
        pets = gameData().FindAll<DB_Pet>([](const DB_Pet& pet) { return !pet.is_lock; });
    } else if (auto pet = gameData().Find<DB_Pet>(req.guid())) {
        pets.push_back(std::move(pet));
    }
    // A release of all that finds no unlocked pet is not refused; it answers with zero pills.
    if (pets.empty() && !req.is_all()) return Refuse(-1, "找不到灵宠:{}", req.guid());
    // Pets beyond the limit stay, and need another request.
    if (pets.size() > MostReleasedAtOnce) pets.resize(MostReleasedAtOnce);

    std::uint32_t pills = 0;
    // The pills are summed for the whole batch before the first removal, so a failure in the sum
    // costs no pet.
    for (const auto& pet : pets) AddCapped(pills, PetCommon::PillsFor(pet->lv, pet->exp));
    for (const auto& pet : pets) gameData().Remove(*pet);
    AddItemDataAndUpdate(ItemConst::PetDecItemConfigId, pills);
    Debug::Log(fmt::format("本次分解灵兽获取经验丹:{}", pills));

    CS_PET_DEC_RSP rsp;
    rsp.set_ls(pills);
    return rsp;
}

CS_PET_LOCK_RSP PetHandle::PET_LOCK(const CS_PET_LOCK_REQ& req) {
    const auto pet = gameData().Find<DB_Pet>(req.guid());
    if (!pet) return Refuse(-1, "找不到灵宠:{}", req.guid());

    // The exchange yields the old flag, so a request that changes nothing, such as locking a
    // locked pet, causes no update.
    if (std::exchange(pet->is_lock, req.is_lock()) != req.is_lock()) gameData().UpdateData(*pet);
    return {};
}

template <class Response>
Response PetHandle::Reroll(std::int64_t guid, int itemId, void (DB_Pet::*draw)()) {
    const auto pet = gameData().Find<DB_Pet>(guid);
    if (!pet) return Refuse(-1, "找不到灵宠:{}", guid);
    const auto stack = FindItemByConfig(itemId);
    if (!stack) return Refuse(-2, "找不到道具:{}", itemId);
    // A stack can exist with a count of zero, so finding it is not enough.
    if (stack->count == 0) return Refuse(-3, "{}道具数量不足:{}/{}", itemId, 1, stack->count);

    std::invoke(draw, *pet);  // Before the item goes, since it throws for a skill that has left the tables.
    SpendItem(*stack, 1);
    gameData().UpdateData(*pet);
    return {};
}

template <class Response, class List>
Response PetHandle::Select(std::int64_t guid, std::uint32_t choice, List DB_Pet::*current,
                           List DB_Pet::*candidates) {
    const auto pet = gameData().Find<DB_Pet>(guid);
    if (!pet) return Refuse(-1, "找不到灵宠:{}", guid);
    // Unary * binds tighter than .*, so this is the chosen member of the pet, held by reference so
    // that clearing it below changes the record.
    auto& pending = *pet.*candidates;
    // With no candidates a take is refused, or it would overwrite the current list with an empty
    // one.
    const bool takes = choice == PetCommon::TakeCandidates && !pending.empty();
    if (!takes && choice != PetCommon::KeepCurrent) return Refuse(-2, "错误的技能index选择:{}", choice);

    if (takes) *pet.*current = pending;
    // Both choices end the offer, so the same candidates cannot be taken later.
    pending.clear();
    gameData().UpdateData(*pet);
    return {};
}

CS_PET_RANDOM_SKILL_RSP PetHandle::PET_RANDOM_SKILL(const CS_PET_RANDOM_SKILL_REQ& req) {
    return Reroll<CS_PET_RANDOM_SKILL_RSP>(req.guid(), ItemConst::PetSkillRandomItemConfigId,
                                           &DB_Pet::RandomSkill);
}

CS_PET_RANDOM_ATTR_RSP PetHandle::PET_RANDOM_ATTR(const CS_PET_RANDOM_ATTR_REQ& req) {
    return Reroll<CS_PET_RANDOM_ATTR_RSP>(req.guid(), ItemConst::PetAttrRandomItemConfigId,
                                          &DB_Pet::RandomAttr);
}

CS_PET_RANDOM_SKILL_SELECT_RSP PetHandle::PET_RANDOM_SKILL_SELECT(const CS_PET_RANDOM_SKILL_SELECT_REQ& req) {
    // The current list comes first and the candidates second; both have the same type, so swapping
    // them would still compile.
    return Select<CS_PET_RANDOM_SKILL_SELECT_RSP>(req.guid(), req.index(), &DB_Pet::skills,
                                                  &DB_Pet::random_skills);
}

CS_PET_RANDOM_ATTR_SELECT_RSP PetHandle::PET_RANDOM_ATTR_SELECT(const CS_PET_RANDOM_ATTR_SELECT_REQ& req) {
    return Select<CS_PET_RANDOM_ATTR_SELECT_RSP>(req.guid(), req.index(), &DB_Pet::attrs,
                                                 &DB_Pet::random_attrs);
}

}  // namespace GameLogic
