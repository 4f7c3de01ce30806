/*
 * Raises the player's level and picks the gong fa that serve it. Cultivate alternates between
 * Practise, which turns idle time into experience, and the breakthrough request, and falls back on
 * StudyGongFa when no known method reaches the new level. NextBook decides both what StudyGongFa
 * buys and what Savings holds back from the other chores' spending. Levels, experience and counts
 * are read from the live view, so they change with each request.
 */
#include "protocol/codes/ShortNames.h"
#include "support/game/bot/Appraisal.h"
#include "support/game/bot/Chores.h"

namespace Bot {
namespace {

const GongFaInfoConfig& RowOf(const PB_GONGFA& gongFa) {
    return ConfigManager::Require<GongFaInfoConfig>(gongFa.config_id());
}

/// The first book in the shop that teaches an unknown gong fa of this realm or a later one.
const ItemInfoConfig* NextBook(const PlayerView& view) {
    for (const auto* book : Catalogue()) {
        const auto id = book->TryGetGongFaId();
        if (id && !view.Knows(*book) && ConfigManager::Require<GongFaInfoConfig>(*id).Level >= view.Realm())
            return book;
    }
    return nullptr;
}

void TakePills(Client& client) {
    const auto& view = client.view();
    const auto seconds = [](const ItemInfoConfig* item) { return item->TryGetCultivationExp().value_or(0); };
    for (const auto* pill : BestFirst(view.Bag(), seconds)) {
        // Worked out for each kind of pill, since the uses so far grow with each request. With a
        // limit of 10, 7 used and 5 in the bag, 3 are taken. The strongest pills go first because
        // the uses are limited.
        const int left = view.Limits().ExpDanUseCount - static_cast<int>(view.role().exp_dan_use_count());
        if (left > 0 && seconds(pill) > 0 && view.MeetsLimits(*pill))
            client.Use(*pill, std::min(left, view.Count(pill->Id)));
    }
}

/// The strongest gong fa that is not yet mastered, or else the fastest. It has to reach the player's level.
std::optional<PB_GONGFA> ChooseMethod(const PlayerView& view) {
    // A method short of its full experience gets its quality times RateScale on top of its speed;
    // a mastered one counts by speed alone. The player has to know at least one gong fa, as the
    // first of the ranking is taken.
    const auto best = BestFirst(Copy(view.data().gongfas()), [&](const PB_GONGFA& gongFa) {
                          const auto& row = RowOf(gongFa);
                          if (row.MaxLv() < view.Level()) return 0;
                          return row.CultivationSpeed +
                                 (std::cmp_less(gongFa.exp(), row.GetExp()) ? row.Quality * RateScale : 0);
                      }).front();
    // Checked again, because the first of the ranking may itself be too low when none reaches the
    // level.
    return RowOf(best).MaxLv() >= view.Level() ? std::optional(best) : std::nullopt;
}

/// Practises until the next breakthrough is paid for. False if the time does not suffice.
bool Practise(Client& client) {
    const auto& view = client.view();
    const auto& grade = ConfigManager::Require<GradeInfoConfig>(view.Level());
    const auto lacking = [&] { return std::int64_t{grade.UpExp} - view.Track(LevelType::Cultivation).exp(); };
    const auto method = ChooseMethod(view);
    if (lacking() > 0 && method) {
        // The time since the last collection counts only up to the grade's maximum, while the time
        // already stored is added in full.
        const std::int64_t idle = Client::Now() - static_cast<std::int64_t>(view.role().last_receive_time());
        const auto seconds =
            std::min<std::int64_t>(idle, grade.MaxCultivationTime) + view.role().cultivation_time();
        // The divisions round down, so one round is added to be sure of reaching the goal. If
        // lacking times RateScale is 1000, with speeds 10 and 7, that is 100, then 14, then 15
        // rounds.
        const auto needed = lacking() * RateScale / grade.ExpSpeed / RowOf(*method).CultivationSpeed + 1;
        const auto rounds = std::min(needed, seconds / GameConst::Cultivation_Round);
        if (rounds > 0) client.Ask<CS_RECEIVE_HANG_EXP_REQ>(method->guid(), rounds);
    }
    // Reads the experience again, so it includes what the request has just brought. Without a
    // usable method it stays short, which ends the loop in Cultivate.
    return lacking() <= 0;
}

/// The item that helps the next breakthrough most, or 0.
int BestAid(const PlayerView& view) {
    // When success is already certain, an item would be wasted.
    if (ConfigManager::Require<GradeInfoConfig>(view.Level()).UpProbability >= RateScale) return 0;
    const auto help = [&](const ItemInfoConfig* item) {
        return item->IsCultivationUpProItem(view.Level()).value_or(0);
    };
    const auto aids = BestFirst(view.Bag(), help);
    return !aids.empty() && help(aids.front()) > 0 ? aids.front()->Id : 0;
}

}  // namespace

void StudyGongFa(Client& client) {
    // Using a book makes its gong fa known, so the next turn finds the one after it. The first
    // book that is out of reach ends the search; later ones are not tried. No savings are kept, as
    // these books are what the savings are for.
    while (const auto* book = NextBook(client.view())) {
        if (!client.view().MeetsLimits(*book) || !client.Buy(*book)) break;
        client.Use(*book);
    }
    WearBestGongFa(client);
}

void WearBestGongFa(Client& client) {
    const auto& view = client.view();
    const auto ranked = BestFirst(Copy(view.data().gongfas()), [&](const PB_GONGFA& gongFa) {
        return Worth(GameBattleAttr::GetGameBattleAttr(gongFa), view.Level());
    });
    // With a GongfaCount of 3, rank 0 is the main one, ranks 1 to 3 take the lesser places, and
    // the rest are taken off.
    const auto placeOf = [&](int rank) {
        if (rank == 0) return GongFaEquipType::Main;
        return rank <= view.Limits().GongfaCount ? GongFaEquipType::Less : GongFaEquipType::UnEquip;
    };
    // Works in two passes: everything in a wrong place is taken off first, and only then are the
    // places filled. Otherwise two that swap places would both claim one of them.
    std::vector<int> moving;
    for (int rank = 0; rank < std::ssize(ranked); ++rank) {
        const auto place = static_cast<GongFaEquipType>(ranked[rank].equip_type());
        if (place == placeOf(rank)) continue;
        if (place != GongFaEquipType::UnEquip)
            client.Ask<CS_SET_GONGFA_REQ>(ranked[rank].config_id(), GongFaEquipType::UnEquip);
        if (placeOf(rank) != GongFaEquipType::UnEquip) moving.push_back(rank);
    }
    for (const int rank : moving) client.Ask<CS_SET_GONGFA_REQ>(ranked[rank].config_id(), placeOf(rank));
}

void Cultivate(Client& client) {
    const auto& view = client.view();
    TakePills(client);
    // Ends when the time runs out or when there is no grade above the current level.
    while (Practise(client) && ConfigManager::TryGetConfig<GradeInfoConfig>(view.Level() + 1)) {
        client.Ask<CS_UP_LEVEL_REQ>(BestAid(view));
        // Without a method that reaches the new level, the next practice would gain nothing.
        if (!ChooseMethod(view)) StudyGongFa(client);
    }
}

// Holds back the price only when the book can be used now or the end of the realm is at most two
// levels away. In a realm that ends at level 10, this starts at level 8; before that, the other
// chores may spend everything.
std::int64_t Savings(const PlayerView& view) {
    const auto* book = NextBook(view);
    const bool isNearNextRealm = view.Level() + 2 >= ConfigManager::State2Level(view.Realm()).maxLv;
    return book && (view.MeetsLimits(*book) || isNearNextRealm) ? book->Price : 0;
}

}  // namespace Bot
