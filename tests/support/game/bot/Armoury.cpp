/*
 * Keeps the skills and equipment worn by the bot at their best. Worth gives each skill or piece a
 * value, BestFirst ranks them, and the top of the ranking is worn. The view is a live reference
 * that each response updates through the client, so a count or plan read after a request already
 * shows its effect, while ranked lists are copies that stay fixed. The client throws on a refusal,
 * so limits, stock and money are checked here before asking.
 */
#include "protocol/codes/ShortNames.h"
#include "support/game/bot/Appraisal.h"
#include "support/game/bot/Chores.h"

namespace Bot {
namespace {

/// Enough to cover each other's cooldowns; more would only delay the best ones.
constexpr int SkillsWorn = 4;
constexpr int ForgingsAtATime = 2;
constexpr int RefiningsAtATime = 6;
// Pieces kept unworn beyond the slots; with 6 slots, whatever ranks below the ninth is scrapped.
constexpr int SparePieces = 3;
// Refining stops here, as the need of a piece is counted down from this number to 0.
constexpr int MostRefined = 10;
constexpr int Refine = 1;

const SkillConfig& RowOf(const PB_SKILL& skill) {
    return ConfigManager::Require<SkillConfig>(skill.config_id());
}

// Gives at most four skills, the best first. BuySkill takes the last one as the skill to beat, and
// TrainSkills wears them in this order.
std::vector<PB_SKILL> BestSkills(const PlayerView& view) {
    auto skills =
        BestFirst(Copy(view.data().skills()), [](const PB_SKILL& skill) { return Worth(RowOf(skill)); });
    if (skills.size() > SkillsWorn) skills.resize(SkillsWorn);
    return skills;
}

void BuySkill(Client& client) {
    const auto& view = client.view();
    const auto worn = BestSkills(view);
    // With a free place any skill of positive worth will do. Otherwise a new one has to be more
    // than a tenth better than the weakest worn: if that is worth 5, the book must exceed 5.5.
    const double toBeat = worn.size() < SkillsWorn ? 0 : 1.1 * Worth(RowOf(worn.back()));
    // Books that teach no skill, are already known or are out of reach score 0. As the comparison
    // with toBeat is strict, they are not bought even when toBeat is 0.
    const auto worth = [&](const ItemInfoConfig* book) {
        const auto id = book->TryGetSkillId();
        return id && view.MeetsLimits(*book) && !view.Knows(*book)
                   ? Worth(ConfigManager::Require<SkillConfig>(*id))
                   : 0;
    };
    const auto* book = BestFirst(Catalogue(), worth).front();
    if (worth(book) > toBeat && client.Buy(*book, 1, Savings(view))) client.Use(*book);
}

/// Pieces are compared as if unrefined, but a worn one gives way only to a clearly better one.
std::vector<PB_EQUIP> RankedEquipment(const PlayerView& view) {
    // The piece is taken by value, so clearing its refinement leaves the view untouched. A worn
    // piece worth 10 counts as 12, and a loose one of 11 does not displace it. This keeps near
    // equals from being swapped back and forth.
    return BestFirst(Copy(view.data().equips()), [&](PB_EQUIP piece) {
        piece.set_enhanced_count(0);
        return Worth(GameBattleAttr::GetGameBattleAttr(piece), view.Level()) * (piece.equip_guid() ? 1.2 : 1);
    });
}

void BuyOre(Client& client) {
    const auto& view = client.view();
    // The offer with the highest config id comes first and is the only one considered. There has
    // to be at least one offer, since at(0) throws on an empty list.
    const auto offers =
        BestFirst(Copy(view.data().goods()), [](const PB_GOODS& goods) { return goods.config_id(); });
    const auto& ore = ConfigManager::Require<ItemInfoConfig>(offers.at(0).config_id());
    // Tops the stock up to four: with 1 in the bag and 5 on offer, 3 are bought.
    const int count = std::min(static_cast<int>(offers[0].count()), 4 - view.Count(ore.Id));
    // Four times the cost has to be there on top of the savings. For 2 pieces at 100 and savings
    // of 500, that is 1300.
    if (count > 0 && view.role().ls() >= Savings(view) + 4 * count * ore.Price) {
        client.Ask<CS_SHOP_BUY_GOODS_REQ>(offers[0].guid(), 0, count);
    }
}

/// Fills the forge with the finest materials.
void ForgeOnce(Client& client) {
    const auto& view = client.view();
    int room = ConfigManager::GetForgeValue(view.Realm(), view.Level(LevelType::Forging));
    // One level weighs as much as two steps of quality, and the half point only puts other
    // materials before monster materials that would otherwise tie. Level 3 and quality 2 give 8,
    // or 7.5 from a monster.
    const auto fineness = [](const ItemInfoConfig* item) {
        return 2 * item->Level + ToInt(item->Quality) - item->IsMonsterMat() * 0.5;
    };
    CS_EQUIP_FORGE_REQ request;
    for (const auto* item : BestFirst(view.Bag(), fineness)) {
        // Materials more than one level below the realm are left out, even if the forge then stays
        // partly empty.
        if (!item->IsForgeMat || item->Level + 1 < view.Realm()) continue;
        // Adds copies while they fit. A material too large for the remaining room is passed over,
        // and a smaller one further down may still fill it.
        for (int left = view.Count(item->Id); left > 0 && item->GetForgeValue() <= room; --left) {
            request.add_mats(item->Id);
            room -= item->GetForgeValue();
        }
    }
    if (!request.mats().empty()) client.Send(request);
}

/// Tries the least refined of the pieces worn.
void RefineOnce(Client& client) {
    const auto& view = client.view();
    // Loose pieces and fully refined ones both need 0, so a 0 at the top of the ranking means that
    // nothing is left to refine.
    const auto need = [](const PB_EQUIP& piece) {
        return piece.equip_guid() ? MostRefined - piece.enhanced_count() : 0;
    };
    const auto pieces = BestFirst(Copy(view.data().equips()), need);
    if (pieces.empty() || need(pieces[0]) == 0) return;
    // A piece of quality 3 and level 5 calls for 15 of the item; with fewer, nothing is asked.
    // Other pieces are not tried instead.
    if (std::cmp_less(view.Count(ItemConst::EquipDecItemConfigId), pieces[0].quality() * pieces[0].lv()))
        return;
    client.Ask<CS_EQUIP_ENHANCE_REQ>(pieces[0].guid(), Refine);
}

}  // namespace

void TrainSkills(Client& client) {
    const auto& view = client.view();
    BuySkill(client);
    const auto skills = BestSkills(view);
    // Compares the worn guids with the wanted ones in order, so the same skills in another order
    // are also put on anew.
    if (!std::ranges::equal(view.Plan().skills(), skills, {}, {}, &PB_SKILL::guid)) {
        // Takes off the last skill each time, so no index shifts. The loop ends because each
        // response shortens the plan in the view.
        while (!view.Plan().skills().empty())
            client.Ask<CS_UNEQUIP_SKILL_REQ>(0, view.Plan().skills_size() - 1);
        // The current size of the plan is the next free place, and it grows with each skill put
        // on.
        for (const auto& skill : skills)
            client.Ask<CS_EQUIP_SKILL_REQ>(0, skill.guid(), view.Plan().skills_size());
    }
    for (const auto& skill : skills) {
        const auto& row = RowOf(skill);
        // Each skill rises at most one level per call, as the copy in the list keeps its old level
        // and experience.
        if (std::cmp_less(skill.lv(), row.MaxLevel) &&
            std::cmp_greater_equal(skill.exp(), row.GetSkillEffectConfig(skill.lv()).UpExp)) {
            client.Ask<CS_UP_SKILL_LEVEL_REQ>(skill.guid());
        }
    }
}

void Forge(Client& client) {
    const auto& view = client.view();
    // The ore has to come first, so that the forgings below can use it.
    BuyOre(client);
    for (int i = 0; i < ForgingsAtATime; ++i) ForgeOnce(client);
    WearBestEquipment(client);

    CS_EQUIP_DEC_REQ scrap;
    // Ranked again after dressing, when the worn pieces carry their bonus and fill the top places.
    // Only loose pieces are therefore left for scrap.
    const auto ranked = RankedEquipment(view);
    for (const auto& piece : ranked | std::views::drop(view.Limits().EquipCount + SparePieces))
        scrap.add_guids(piece.guid());
    if (!scrap.guids().empty()) client.Send(scrap);
    // Each round reads the refinement afresh, so the rounds spread over the worn pieces instead of
    // raising a single one.
    for (int i = 0; i < RefiningsAtATime; ++i) RefineOnce(client);
}

void WearBestEquipment(Client& client) {
    const auto ranked = RankedEquipment(client.view());
    const int slots = client.view().Limits().EquipCount;
    // The pieces that drop out come off first, which frees their slots for those put on below.
    for (const auto& piece : ranked | std::views::drop(slots)) {
        if (piece.equip_guid()) client.Ask<CS_EQUIP_DOWN_REQ>(piece.guid());
    }
    for (const auto& piece : ranked | std::views::take(slots)) {
        if (!piece.equip_guid()) client.Ask<CS_EQUIP_UP_REQ>(piece.guid());
    }
}

}  // namespace Bot
