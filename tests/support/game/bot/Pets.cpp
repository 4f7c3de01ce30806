/*
 * Keeps the bot's pets and puts them into the battle formation. RaisePets buys eggs, ranks the
 * pets the player then has, gives up those beyond the number of slots, feeds the others and tries
 * one reroll of skills and one of attributes. FormUp takes out pets that lag and fills free slots
 * with those that keep up. Both act by requests and read the outcome from the client's view, so
 * they copy the lists they walk through and look records up again after a request.
 */
#include <array>

#include "protocol/codes/ShortNames.h"
#include "support/game/bot/Appraisal.h"
#include "support/game/bot/Chores.h"

namespace Bot {
namespace {

/// Every slot but the player's, the front row first.
constexpr std::array Slots{2, 1, 3, 0, 4, 6, 8, 5, 9};
constexpr int EggsAtATime = 3;
/// Every unit draws one more monster, so a pet that lags further does more harm than good.
constexpr int MostLevelsBehind = 5;
constexpr int KeepOld = 1;
constexpr int TakeNew = 2;

// The guid must belong to a pet in the view, as the search result is dereferenced unchecked. The
// pet is returned by value, so it keeps its old numbers when a later push changes the record.
PB_PET Find(const PlayerView& view, std::int64_t guid) {
    return *std::ranges::find(view.data().pets(), guid, &PB_PET::guid);
}

/// A pet that has been fed gives way only to a clearly better one.
std::vector<PB_PET> RankedPets(const PlayerView& view) {
    // A pet above level 1 counts for a tenth more: with a worth of 100 it ranks as 110, and an
    // unfed pet needs more than that to pass it.
    return BestFirst(Copy(view.data().pets()),
                     [&](const PB_PET& pet) { return Worth(pet, view.Level()) * (pet.lv() > 1 ? 1.1 : 1); });
}

void BuyEggs(Client& client) {
    const auto& view = client.view();
    for (const auto* egg : Catalogue()) {
        if (!egg->IsExistEffect(UseEffectType::RandomPet)) continue;
        // With a full formation, only what is clearly spare goes on eggs.
        const bool isFull = view.data().pets_size() >= std::ssize(Slots);
        // With every slot covered, a player of realm 3 holds back another 60,000 stones on top of
        // the savings. The result may be negative; the count is then not positive and nothing is
        // bought.
        const std::int64_t spare = view.role().ls() - Savings(view) - (isFull ? 20'000 * view.Realm() : 0);
        const int count = static_cast<int>(std::min<std::int64_t>(EggsAtATime, spare / egg->Price));
        if (count > 0 && client.Buy(*egg, count)) client.Use(*egg, count);
    }
}

void Feed(Client& client, std::int64_t guid) {
    const auto& view = client.view();
    for (const auto* food : view.Bag()) {
        // The pet's level is read anew for each food, because the stack given before may have
        // raised it to the player's level.
        if (food->GetPetExpValue() && std::cmp_less(Find(view, guid).lv(), view.Level())) {
            client.Ask<CS_PET_ADD_EXP_REQ>(guid, food->Id, view.Count(food->Id));
        }
    }
}

/// Rerolls the pet whose numbers are lowest, and takes the result if the pet gains by it.
template <class Roll, class Select, class Mean, class Adopt>
void Reroll(Client& client, int itemId, Mean mean, Adopt adopt) {
    const auto& view = client.view();
    if (view.Count(itemId) == 0 || view.data().pets().empty()) return;
    // The sign is turned round so that the lowest mean comes first.
    const auto guid =
        BestFirst(Copy(view.data().pets()), [&](const PB_PET& pet) { return -mean(pet); }).front().guid();
    client.Ask<Roll>(guid);
    // Looked up only after the roll, since the offered numbers are read from the pet's own record.
    const auto old = Find(view, guid);
    auto rolled = old;
    adopt(rolled);
    // The current and the rolled pet are compared by overall worth, not by the mean that chose the
    // pet. A tie keeps the old numbers.
    client.Ask<Select>(guid, Worth(rolled, view.Level()) > Worth(old, view.Level()) ? TakeNew : KeepOld);
}

template <class Entries, class Number>
double MeanOf(const Entries& entries, Number number) {
    double sum = 0;
    for (const auto& entry : entries) sum += std::invoke(number, entry);
    return sum / entries.size();
}

}  // namespace

void RaisePets(Client& client) {
    BuyEggs(client);
    // Ranked once, after the eggs, so that the same order decides who goes and who is fed.
    const auto ranked = RankedPets(client.view());
    for (const auto& pet : ranked | std::views::drop(Slots.size())) {
        // The pet leaves the formation before it is given up, so that no unit is left naming it.
        for (const auto& unit : Copy(client.view().Plan().battle_units())) {
            if (unit.unit_guid() == pet.guid()) client.Ask<CS_BATTLE_PLAN_DOWN_UNIT_REQ>(0, unit.index());
        }
        client.Ask<CS_PET_DEC_REQ>(false, pet.guid());
    }
    for (const auto& pet : ranked | std::views::take(Slots.size())) Feed(client, pet.guid());

    Reroll<CS_PET_RANDOM_SKILL_REQ, CS_PET_RANDOM_SKILL_SELECT_REQ>(
        client, ItemConst::PetSkillRandomItemConfigId,
        [](const PB_PET& pet) { return MeanOf(pet.skills(), &PB_PET_SKILL::lv); },
        [](PB_PET& pet) { *pet.mutable_skills() = pet.random_skills(); });
    Reroll<CS_PET_RANDOM_ATTR_REQ, CS_PET_RANDOM_ATTR_SELECT_REQ>(
        client, ItemConst::PetAttrRandomItemConfigId,
        [](const PB_PET& pet) { return MeanOf(pet.attrs(), &PB_PET_ATTR::value); },
        [](PB_PET& pet) { *pet.mutable_attrs() = pet.random_attrs(); });
}

void FormUp(Client& client) {
    using Unit = PB_BATTLE_PLAN_BATTLE_UNIT;
    const auto& view = client.view();
    // Reads the plan afresh at each call, so a slot freed or filled for one pet counts for the
    // pets after it.
    const auto units = [&]() -> const auto& {
        return view.Plan().battle_units();
    };
    for (const auto& pet : Copy(view.data().pets())) {
        const auto unit = std::ranges::find(units(), pet.guid(), &Unit::unit_guid);
        const auto slot = std::ranges::find_if(
            Slots, [&](int index) { return !std::ranges::count(units(), index, &Unit::index); });
        // For a player of level 40, a pet of level 35 still keeps up and one of level 34 is taken
        // out.
        const bool keepsUp = std::cmp_greater_equal(pet.lv() + MostLevelsBehind, view.Level());
        if (unit != units().end() && !keepsUp) {
            client.Ask<CS_BATTLE_PLAN_DOWN_UNIT_REQ>(0, unit->index());
        } else if (unit == units().end() && keepsUp && slot != Slots.end()) {
            CS_BATTLE_PLAN_UP_UNIT_REQ request;
            request.mutable_unit()->set_index(*slot);
            request.mutable_unit()->set_unit_guid(pet.guid());
            client.Send(request);
        }
    }
    const auto type = units().size() >= 4 ? BattleType::Normal : BattleType::Simple;
    if (std::cmp_not_equal(view.Plan().battle_type(), ToInt(type)))
        client.Ask<CS_BATTLE_PLAN_BATTLE_TYPE_REQ>(0, type);
}

}  // namespace Bot
