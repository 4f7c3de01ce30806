/*
 * Turns the bag, the field and the shop into pills and spirit stones. Orders works out which pills
 * are short, and both sides of production follow it: Sow plants the herb that ScarcestHerb finds
 * most wanted, and MakePills buys recipes and uses up the materials. The other chores empty the
 * bag and hand in tasks. Nothing is remembered between calls; each chore starts from the current
 * view.
 */
#include <map>

#include "protocol/codes/ShortNames.h"
#include "support/game/bot/Appraisal.h"
#include "support/game/bot/Chores.h"

namespace Bot {
namespace {

/// Enough of each monster material for a recipe and a few forgings.
constexpr int MaterialsKept = 60;

/// A pill to keep in stock, and the book that teaches it.
struct Order {
    const ItemInfoConfig* book;
    const AlchemyFormulaConfig* recipe;
    // Positive in every order that Orders gives.
    int lacking;
};

// A recipe is judged by its first reward alone.
const ItemInfoConfig& ProductOf(const AlchemyFormulaConfig& recipe) {
    return ConfigManager::Require<ItemInfoConfig>(recipe.GetRewardDatas().at(0).itemId);
}

/// For each purpose, the best pill within the player's art.
std::vector<Order> Orders(const PlayerView& view) {
    std::vector<Order> orders;
    const auto catalogue = Catalogue();
    // Keeps the strongest pill for one purpose, and the earlier book among equals. A strength of 0
    // never wins. If 9 of the wanted 12 are in the bag, 3 are lacking; if the best pill is fully
    // stocked, nothing is ordered, not even a weaker one.
    const auto order = [&](int stock, auto strength) {
        Order best{};
        int bestStrength = 0;
        for (const auto* book : catalogue) {
            const auto id = book->TryGetDanFangId();
            if (!id || !view.MeetsLimits(*book)) continue;
            const auto& recipe = ConfigManager::Require<AlchemyFormulaConfig>(*id);
            const auto& pill = ProductOf(recipe);
            if (strength(pill) <= bestStrength) continue;
            bestStrength = strength(pill);
            best = {book, &recipe, stock - view.Count(pill.Id)};
        }
        if (best.lacking > 0) orders.push_back(best);
    };
    // The last level of the realm, whose breakthrough is prepared for in advance.
    const int gate = ConfigManager::State2Level(view.Realm()).maxLv;
    order(12, [&](const auto& pill) {
        return view.MeetsLimits(pill) ? pill.TryGetCultivationExp().value_or(0) : 0;
    });
    order(2, [&](const auto& pill) { return pill.IsCultivationUpProItem(gate).value_or(0); });
    // At the gate itself this would order the same pill a second time.
    if (view.Level() != gate)
        order(2, [&](const auto& pill) { return pill.IsCultivationUpProItem(view.Level()).value_or(0); });
    order(20, [](const auto& pill) { return pill.GetPetExpValue().value_or(0); });
    return orders;
}

/// The herb of which the bag and the field hold the smallest share of what the orders need.
const PlantInfoConfig* ScarcestHerb(const PlayerView& view) {
    std::map<int, int> needed;
    // An order counts for at most 6 pills, so a large one does not crowd out the others. With 2
    // herbs to a pill, an order lacking 12 adds 12 herbs, not 24.
    for (const auto& order : Orders(view)) {
        for (const auto& mat : order.recipe->GetMats())
            needed[mat.itemId] += mat.count * std::min(order.lacking, 6);
    }
    const auto scarcity = [&](const PlantInfoConfig* herb) {
        const auto& harvest = herb->GetRewardDatas().at(0);
        const auto growing = std::ranges::count(view.data().plants(), herb->Id, &PB_PLANT::plant_id);
        // With 12 needed, 2 in the bag and one plant growing that yields up to 3, the scarcity is
        // 12 / (1 + 2 + 3) = 2. The 1 avoids a division by zero. Herbs that no order wants score
        // 0, so without orders the first herb of the table is planted.
        return needed[harvest.itemId] /
               (1. + view.Count(harvest.itemId) + static_cast<double>(growing * harvest.maxCount));
    };
    return BestFirst(ConfigManager::GetConfigs<PlantInfoConfig>(), scarcity).front();
}

void Harvest(Client& client) {
    const auto isRipe = [](const PB_PLANT& plant) {
        return std::cmp_less_equal(plant.collection_time(), Client::Now());
    };
    // One request is sent however many plants are ripe, and none when nothing is.
    if (std::ranges::any_of(client.view().data().plants(), isRipe)) client.Ask<CS_COLLECT_PLANT_REQ>(true);
}

void Sow(Client& client) {
    const auto& view = client.view();
    // The scarcest herb is sought again for each free plot, because the one just planted already
    // counts as growing. This spreads the plots over several herbs. If the seedling cannot be paid
    // for, the plot stays empty.
    for (int plot = 0; plot < GameConst::LingTian_Count; ++plot) {
        if (std::ranges::count(view.data().plants(), plot, &PB_PLANT::index)) continue;
        // A herb and its seedling share one id.
        const auto& seedling = ConfigManager::Require<ItemInfoConfig>(ScarcestHerb(view)->Id);
        if (view.Count(seedling.Id) > 0 || client.Buy(seedling))
            client.Ask<CS_CREATE_PLANT_REQ>(false, seedling.Id, plot);
    }
}

bool IsMet(const TaskInfoConfig::TaskTarget& target, const PB_TASK& task) {
    const std::map<TaskTargetType, std::int64_t> done{
        {TaskTargetType::BattleWin, task.battle_win_count()},
        {TaskTargetType::AlchemySuc, task.alchemy_suc_count()},
        {TaskTargetType::CollectPlant, task.collect_plant_count()},
        {TaskTargetType::ForgingSuc, task.forging_suc_count()}};
    // A target of a type not in the table throws, so a new type has to be added above.
    return done.at(target.type()) >= target.arg1();
}

}  // namespace

void Unpack(Client& client) {
    const auto& view = client.view();
    // Bundles are opened first, and the bag is read again below, so that books and eggs out of
    // them are dealt with in the same call.
    for (const auto* item : view.Bag()) {
        if (item->IsExistEffect(UseEffectType::GetItemReward)) client.Use(*item, view.Count(item->Id));
    }
    for (const auto* item : view.Bag()) {
        const bool isBook = item->TryGetSkillId() || item->TryGetDanFangId() || item->TryGetGongFaId();
        // Asks the live view, so a second book for something just learnt is not used.
        if (isBook && !view.Knows(*item) && view.MeetsLimits(*item)) client.Use(*item);
        if (item->IsExistEffect(UseEffectType::RandomPet)) client.Use(*item, view.Count(item->Id));
    }
}

void SellSurplus(Client& client) {
    const auto& view = client.view();
    for (const auto* item : view.Bag()) {
        // Books already known are sold entirely; other items are kept unless they are monster
        // materials.
        int count = view.Knows(*item) ? view.Count(item->Id) : 0;
        if (item->IsMonsterMat()) {
            const int allowance =
                view.Limits().MatSellLimit - static_cast<int>(view.role().monster_ls_today_count());
            // Each piece takes seven tenths of its price, rounded down, from the day's allowance.
            // With 75 held, a price of 20 and 100 left, the stock would permit 15 but the
            // allowance only 100 / 14 = 7. Below 60 pieces the count is negative and nothing is
            // sold.
            count = std::min(view.Count(item->Id) - MaterialsKept, allowance / (item->Price * 7 / 10));
        }
        if (count > 0) client.Ask<CS_SHOP_SELL_ITEM_REQ>(view.Stack(item->Id).guid(), count);
    }
}

void CompleteTasks(Client& client) {
    // Works on a copy, since completing a task can change the list in the view.
    for (const auto& task : Copy(client.view().data().tasks())) {
        const auto& targets = ConfigManager::Require<TaskInfoConfig>(task.config_id()).GetTargets();
        const bool isDone =
            std::ranges::all_of(targets, [&](const auto& target) { return IsMet(target, task); });
        if (isDone) client.Ask<CS_TASK_COMPLETE_REQ>(task.guid());
    }
}

// The first round fills the empty plots so that the speeding up reaches new plants too. The second
// gathers what has ripened by it and plants those plots again.
void TendField(Client& client) {
    Harvest(client);
    Sow(client);
    for (const auto& plant : Copy(client.view().data().plants())) {
        // Read before each plant, so the requests stop once the time is used up.
        if (client.view().role().plant_add_time() > 0) client.Ask<CS_ADD_SPEED_PLANT_REQ>(plant.index());
    }
    Harvest(client);
    Sow(client);
}

void MakePills(Client& client) {
    const auto& view = client.view();
    for (const auto& order : Orders(view)) {
        // The scarcest material sets the number: lacking 5, with 7 in the bag and 2 needed for
        // each pill, 3 are made. The counts are live, so an earlier order's use of a shared
        // material is allowed for.
        int attempts = order.lacking;
        for (const auto& mat : order.recipe->GetMats())
            attempts = std::min(attempts, view.Count(mat.itemId) / mat.count);
        if (attempts == 0) continue;
        // Reached only when at least one pill can be made, so no money goes into a recipe that
        // would lie idle.
        if (!view.Knows(*order.book)) {
            if (!client.Buy(*order.book)) continue;
            client.Use(*order.book);
        }
        client.Ask<CS_MAKE_DANYAO_REQ>(order.recipe->Id, attempts);
    }
}

}  // namespace Bot
