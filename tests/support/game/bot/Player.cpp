/*
 * Plays a role against a simulated clock. PlayToLevel strings sittings together, and each sitting
 * alternates chores and tower attacks with idling. Actions happen at one instant; IdleUntil then
 * fights the idle battles that fall due and lets the time pass. The start of the sitting and the
 * second of the next battle tie these steps together, while battles and first achievements gather
 * in the pace record.
 */
#include "support/game/bot/Player.h"

#include <array>

#include "protocol/codes/ShortNames.h"
#include "support/game/bot/Appraisal.h"
#include "support/game/bot/Chores.h"

namespace Bot {
namespace {

/// From the start of one sitting to the start of the next: 8:00, 13:00, 21:00.
constexpr std::array HoursBetweenSittings{5, 8, 11};
constexpr int SecondsPerRequest = 4;
constexpr int TowerUntil = 14 * 60;
constexpr int LastChoresAt = 15 * 60;
constexpr int TowerLossesAtATime = 2;

}  // namespace

void Register(Client& client) {
    CS_REGIST_REQ request;
    request.set_acc("bot");
    request.set_name("林远");
    client.Send(request);
}

Player::Player(GameLink& game) : client_(game) {
    Register(client_);
    // Comes after the registration, so that the starting level is entered with time 0.
    NoteProgress();
    // The hub starts its first battle before the player can do anything.
    nextBattle_ = Fight(pace_.battlesByRealm[1]);
    pace_.wonFirstBattle = client_.view().role().battle_map_grade() > 0;
}

void Player::PlayToLevel(int level) {
    while (client_.view().Level() < level) {
        if (sittingsPlayed_ > 365 * std::ssize(HoursBetweenSittings))
            throw std::runtime_error("The bot is stuck");
        if (sittingsPlayed_ > 0) {
            // After the first sitting the index is 0, a gap of 5 hours; after the third it is 2,
            // the 11 hours overnight. The three gaps add up to 24 hours.
            const int hours = HoursBetweenSittings[(sittingsPlayed_ - 1) % HoursBetweenSittings.size()];
            // The gaps count from start to start, so the time already played is taken off: 5 hours
            // after a sitting of 1,200 seconds leaves 16,800 to wait.
            client_.Reopen(hours * 3600 - SecondOfSitting());
            sittingStart_ = Client::Now();
            nextBattle_ = 0;
        }
        PlaySitting();
        ++sittingsPlayed_;
    }
}

void Player::PlaySitting() {
    DoChores();
    // The counter holds finished sittings, so a remainder of 1 means the second sitting of each
    // day.
    if (sittingsPlayed_ % HoursBetweenSittings.size() == 1) {
        Do(Roam);
        Do(VisitFriends);
    }
    ClimbTower();
    IdleUntil(LastChoresAt);
    DoChores();
    IdleUntil(SittingSeconds);
}

void Player::DoChores() {
    for (const auto chore : {Unpack, Cultivate, SellSurplus, StudyGongFa, TendField, MakePills, TrainSkills,
                             Forge, CompleteTasks, RaisePets, FormUp, ChooseArea}) {
        // No chore begins after the end of the sitting, but one begun just before it may run over.
        if (SecondOfSitting() < SittingSeconds) Do(chore);
    }
}

void Player::ClimbTower() {
    std::set<std::int64_t> tried;
    // Wins cost time but do not count towards the limit.
    for (int losses = 0; losses < TowerLossesAtATime && SecondOfSitting() < TowerUntil;) {
        const auto record = AttackTower(client_, tried);
        if (!record) return;
        if (!record->result().atk_is_win()) ++losses;
        // Tower attacks do not go through Do, so their time is charged here: a replay of 12.4
        // seconds costs 16 in all.
        IdleUntil(SecondOfSitting() + SecondsPerRequest + std::llround(ReplaySeconds(*record)));
    }
}

void Player::Do(void (*chore)(Client&)) {
    const int before = client_.requestCount();
    chore(client_);
    // The cost is known only once the chore has run: 3 requests make 12 seconds. Progress is noted
    // afterwards, so its times include that cost.
    IdleUntil(SecondOfSitting() + SecondsPerRequest * (client_.requestCount() - before));
    NoteProgress();
}

void Player::IdleUntil(std::int64_t second) {
    const auto start = SecondOfSitting();
    if (second <= start) return;
    // A battle may last beyond the given second, and the remainder carries over. With the next
    // battle at 50, a limit of 60 and a replay of 25 seconds, one battle is fought and the next is
    // due at 75. None starts after the sitting's end, even if the time passed goes beyond it.
    while (nextBattle_ < static_cast<double>(std::min<std::int64_t>(second, SittingSeconds))) {
        nextBattle_ += Fight(pace_.battlesByRealm[client_.view().Realm()]);
    }
    client_.Pass(second - start);
}

double Player::Fight(BattleLog& log) {
    const auto& role = client_.view().role();
    // Read before the request, because the role is a reference into the view and the battle
    // changes it. A grade of 0 afterwards ends the streak at this earlier strength.
    const int strength = static_cast<int>(role.battle_map_grade());
    const auto response = client_.Ask<CS_BATTLE_MONSTER_REQ>();
    log.rounds.push_back(response.record().proc().rounds_size());
    if (role.battle_map_grade() == 0) log.streakEnds.push_back(strength);
    return ReplaySeconds(response.record());
}

void Player::NoteProgress() {
    const auto& view = client_.view();
    const auto time = Client::Now() - createdAt_;
    const auto isHerb = [](const ItemInfoConfig* item) {
        return item->Type1 == GameConst::ItemType_Mat && item->Type2 == GameConst::Mat_CaoYao;
    };
    // emplace leaves an existing entry alone, so the first time stands.
    if (!view.data().pets().empty()) pace_.firsts.emplace("pet", time);
    if (!view.data().skills().empty()) pace_.firsts.emplace("skill", time);
    if (!view.data().equips().empty()) pace_.firsts.emplace("equipment", time);
    if (!pace_.firsts.contains("herb") && std::ranges::any_of(view.Bag(), isHerb))
        pace_.firsts.emplace("herb", time);
    // Walks down to fill in levels passed in one go: from 5 to 7, both 7 and 6 get this time.
    // LongestLevelInDays relies on there being no gaps.
    for (int level = view.Level(); level > 0 && !pace_.levelTimes.contains(level); --level)
        pace_.levelTimes[level] = time;
}

void Player::Shed(Without without) {
    const auto& view = client_.view();
    if (without == Without::Equipment) {
        for (const auto& piece : Copy(view.data().equips())) {
            if (piece.equip_guid()) client_.Ask<CS_EQUIP_DOWN_REQ>(piece.guid());
        }
    } else if (without == Without::GongFa) {
        for (const auto& gongFa : Copy(view.data().gongfas())) {
            if (gongFa.equip_type())
                client_.Ask<CS_SET_GONGFA_REQ>(gongFa.config_id(), GongFaEquipType::UnEquip);
        }
    } else if (without == Without::Pets) {
        for (const auto& unit : Copy(view.Plan().battle_units()))
            client_.Ask<CS_BATTLE_PLAN_DOWN_UNIT_REQ>(0, unit.index());
    }
}

BattleLog Player::TryStreaks(int count, BattleType type, Without without) {
    Shed(without);
    client_.Ask<CS_BATTLE_PLAN_BATTLE_TYPE_REQ>(0, type);
    BattleLog log;
    while (client_.view().role().battle_map_grade() > 0) Fight(log);
    // The battles so far only finished a streak begun with another outfit or battle type, so they
    // are dropped.
    log = {};
    while (std::ssize(log.streakEnds) < count) Fight(log);

    WearBestEquipment(client_);
    WearBestGongFa(client_);
    // Also sets the battle type by its own rule again, so the type tried here does not stay.
    FormUp(client_);
    return log;
}

}  // namespace Bot
