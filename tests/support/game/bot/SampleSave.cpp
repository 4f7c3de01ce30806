/*
 * Builds a save by living through several visits at high speed, with test requests supplying what
 * a real player would have to earn. The clock is first set back, then moved on from visit to visit
 * while the usual chores run. After the last visit come steps that leave features half finished,
 * and the clock returns to its starting time once the game is closed.
 */
#include "support/game/bot/SampleSave.h"

#include "protocol/codes/ShortNames.h"
#include "support/game/bot/Appraisal.h"
#include "support/game/bot/Chores.h"
#include "support/game/bot/Player.h"

namespace Bot {
namespace {

constexpr int TopAlchemyLevel = 4;
constexpr int Visits = 6;
constexpr std::chrono::seconds BetweenVisits = std::chrono::hours(16);
constexpr std::chrono::minutes SinceLastVisit{10};

void Give(Client& client, int itemId, int count) {
    client.Ask<CS_TEST_GET_ITEM_REQ>(itemId, count);
}

/// Tops up the materials and pills of the player's realm, and the spirit stones.
void Supply(Client& client) {
    const auto& view = client.view();
    const auto items = ConfigManager::GetConfigs<ItemInfoConfig>();
    for (const auto* item : items) {
        // A player of realm 3 gets items of level 0, 2 and 3.
        const bool isOfRealm =
            item->Level == 0 || item->Level == view.Realm() || item->Level + 1 == view.Realm();
        const bool isPill =
            item->Type1 == GameConst::ItemType_Consumable && item->Type2 == GameConst::Consumable_DanYao;
        // Other kinds want 0, so none are given. A material of which 12 are held is topped up by
        // 18.
        const int wanted = isPill || item->Type1 == GameConst::ItemType_Other ? 3
                           : item->Type1 == GameConst::ItemType_Mat           ? 30
                                                                              : 0;
        if (isOfRealm && view.Count(item->Id) < wanted) Give(client, item->Id, wanted - view.Count(item->Id));
    }
    const auto* treasure = BestFirst(items, [](const ItemInfoConfig* item) { return item->Price; }).front();
    // The dearest item is handed out and its whole stack sold at once to raise spirit stones: 3
    // pieces in realm 7.
    Give(client, treasure->Id, view.Realm() / 3 + 1);
    client.Ask<CS_SHOP_SELL_ITEM_REQ>(view.Stack(treasure->Id).guid(), view.Count(treasure->Id));
}

/// One large batch of the most instructive recipe for each level of alchemy.
void LearnAlchemy(Client& client, int level) {
    const auto& view = client.view();
    const auto* recipe = BestFirst(ConfigManager::GetConfigs<AlchemyFormulaConfig>(), [](const auto* row) {
                             return row->Exp;
                         }).front();
    while (view.Level(LevelType::Alchemy) < level) {
        // The division rounds down, so one more attempt makes sure of enough: 250 experience at
        // 100 a time takes 3. The loop goes on until the level is reached, so the caller must ask
        // for one that exists.
        const int attempts =
            ConfigManager::Require<AlchemyInfoConfig>(view.Level(LevelType::Alchemy)).UpExp / recipe->Exp + 1;
        for (const auto& mat : recipe->GetMats()) Give(client, mat.itemId, mat.count * attempts);
        client.Ask<CS_MAKE_DANYAO_REQ>(recipe->Id, attempts);
    }
}

/// Spends the idle time on the gong fa of the realm, a different one at each visit.
void PractiseInTurn(Client& client, int visit) {
    auto methods = Copy(client.view().data().gongfas());
    // Gong fa whose highest level lies below the player's are left out. At least one must remain,
    // because the visit number is divided by how many there are.
    std::erase_if(methods, [&](const PB_GONGFA& gongFa) {
        return ConfigManager::Require<GongFaInfoConfig>(gongFa.config_id()).MaxLv() < client.view().Level();
    });
    // Claims no more than the gap between visits or the most the level can store, whichever is
    // less, then turns it into whole rounds.
    const int seconds =
        std::min<int>(BetweenVisits.count(),
                      ConfigManager::Require<GradeInfoConfig>(client.view().Level()).MaxCultivationTime);
    client.Ask<CS_RECEIVE_HANG_EXP_REQ>(methods.at(visit % methods.size()).guid(),
                                        seconds / GameConst::Cultivation_Round);
}

/// Stops after one win on a floor well below the player's level.
void ClimbTower(Client& client) {
    const auto& view = client.view();
    std::set<std::int64_t> tried;
    while (AttackTower(client, tried)) {
        const int level = ConfigManager::Require<TowerInfoConfig>(view.role().cur_tower_lv()).MonsterLv;
        // At level 45 the climb stops from monsters of level 30 upwards, as soon as any tower
        // record is complete. Lower floors are simply climbed.
        if (level + 15 >= view.Level() && std::ranges::any_of(view.data().towers(), &PB_TOWER::is_complete))
            return;
    }
}

/// Gives something of everything that can be opened or read, and leaves it in the bag.
void LeaveUnopened(Client& client) {
    std::set<int> kinds;
    for (const auto* item : Catalogue()) {
        const auto& view = client.view();
        // The insertion comes last on purpose: a book already known must not use up the turn of
        // its kind.
        if (item->Type1 == GameConst::ItemType_Consumable && !view.Knows(*item) &&
            kinds.insert(item->Type2).second)
            Give(client, item->Id, 2);
    }
}

}  // namespace

void WriteSampleSave(const Engine::Environment& environment, Engine::ManualClock& clock, int level) {
    if (level < 11 || level > 90) throw std::invalid_argument("A sample save has a level from 11 to 90");
    const auto now = Engine::Clock::Now();
    // Six visits of 16 hours and ten minutes more put the start 96 hours and 10 minutes back, so
    // that the last visit falls ten minutes before the present.
    clock.Set(now - SinceLastVisit - Visits * BetweenVisits);
    {
        GameLink game(environment, clock);
        Client client(game);
        const auto& view = client.view();
        Register(client);
        Unpack(client);
        while (view.Level() < level) client.Ask<CS_TEST_COMMON_REQ>(TestCommonType::AddLevel);
        // Level 45 gives alchemy level 3 and level 85 gives 4; from level 88 the formula yields 5
        // and the cap holds it at 4.
        LearnAlchemy(client, std::min(1 + level / 22, TopAlchemyLevel));
        Give(client, ItemConst::PetDecItemConfigId, level * level * level / 30);
        Give(client, ItemConst::EquipDecItemConfigId, level * level / 2);

        for (int visit = 1; visit <= Visits; ++visit) {
            client.Reopen(BetweenVisits.count());
            for (const auto chore : {Supply, StudyGongFa, TendField, MakePills, TrainSkills, Forge, RaisePets,
                                     FormUp, ChooseArea})
                chore(client);
            // The last visit claims nothing, so that idle time is left in the save.
            if (visit < Visits) PractiseInTurn(client, visit);
            if (visit > Visits - 3) VisitFriends(client);
            client.Pass(0);
        }
        ClimbTower(client);
        for (int battle = 0; battle < 12; ++battle) client.Ask<CS_BATTLE_MONSTER_REQ>();
        client.Ask<CS_TEST_COMMON_REQ>(TestCommonType::GetPlantTime);
        client.Ask<CS_ADD_SPEED_PLANT_REQ>(0);
        client.Ask<CS_DELETE_PLANT_REQ>(GameConst::LingTian_Count - 1);
        // The visits have used up materials and pills, so the bag is filled once more.
        Supply(client);
        LeaveUnopened(client);
        client.Pass(0);
    }
    // Only after the block has closed the game, so that it never sees these last ten minutes pass.
    clock.Set(now);
}

}  // namespace Bot
