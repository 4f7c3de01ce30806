/*
 * Sends the player out to fight: in the idle area, the tower, the world map, and against shared or
 * saved characters. Each outing picks its target from the live view, which its own requests
 * change, so positions and lists needed later are copied first. AttackTower also relies on a set
 * that the caller keeps between calls.
 */
#include "game/share/ShareTools.h"
#include "protocol/codes/ShortNames.h"
#include "store/SqlManager.h"
#include "support/game/bot/Appraisal.h"
#include "support/game/bot/Chores.h"

namespace Bot {
namespace {

constexpr int ChangeArea = 1;
constexpr int Climb = 1;
// The values go into the request as they are, so the order matters: Make is 1 and Delete is 4.
enum class ShareType { Make = 1, Record, Challenge, Delete };

// The position is a nested message, which Ask cannot fill, so the request is built by hand.
void Walk(Client& client, int x, int y) {
    CS_MAP_MOVE_REQ request;
    request.mutable_position()->set_x(x);
    request.mutable_position()->set_y(y);
    client.Send(request);
    client.Pass(0);  // The map tells of the new node with its next frame.
}

}  // namespace

void ChooseArea(Client& client) {
    const auto& view = client.view();
    // Areas above the player's level count as 0. At level 25, with limits of 1, 10, 20 and 30, the
    // area for 20 is chosen.
    const auto entry = [&](const BattleMapConfig* area) {
        return area->LvLimit <= view.Level() ? area->LvLimit : 0;
    };
    const int id = BestFirst(ConfigManager::GetConfigs<BattleMapConfig>(), entry).front()->Id;
    if (std::cmp_not_equal(id, view.role().battle_map_id())) client.Ask<CS_MAP_HANDLE_REQ>(ChangeArea, id);
}

std::optional<PB_BATTLE_RECORD> AttackTower(Client& client, std::set<std::int64_t>& tried) {
    const auto& view = client.view();
    const auto& floor = ConfigManager::Require<TowerInfoConfig>(view.role().cur_tower_lv());
    const auto* next = ConfigManager::TryGetConfig<TowerInfoConfig>(floor.Id + 1);
    // The number of beaten opponents is compared with what the current floor demands, and the
    // climb also needs a floor above it.
    const bool isCleared =
        std::ranges::count_if(view.data().towers(), &PB_TOWER::is_complete) >= floor.NextNum;
    if (isCleared && next) client.Ask<CS_TOWER_COMMON_REQ>(Climb);

    // Each monster adds 2 and its quality, so numbers count as well as strength: qualities 1 and 3
    // make 3 + 5 = 8. The sum is negated because BestFirst puts the highest value first. The floor
    // is read from the view, so it is the new one after a climb.
    const auto ease = [&](const PB_TOWER& opponent) {
        int danger = 0;
        for (const auto& monster :
             ConfigManager::GetTowerUnitInfo(opponent.seed(), view.role().cur_tower_lv()).monsters) {
            if (monster) danger += 2 + ToInt(monster->qualityType);
        }
        return -danger;
    };
    for (const auto& opponent : BestFirst(Copy(view.data().towers()), ease)) {
        // The opponent is noted before the battle, so after a defeat it is not attacked again as
        // long as the caller keeps the set. Each call fights at most one battle.
        if (!opponent.is_complete() && tried.insert(opponent.guid()).second)
            return client.Ask<CS_TOWER_ATK_REQ>(opponent.guid()).record();
    }
    return std::nullopt;
}

void Roam(Client& client) {
    // A copy, as walking changes the position in the view and the way back needs the old one.
    const auto home = client.view().role().position();
    Walk(client, home.x(), home.y() + 1);
    // Read only after the walk, when the view holds the units of the new node.
    const auto units = Copy(client.view().node().units());
    const auto monster = std::ranges::find_if(units, &PB_MAP_UNIT::has_monster);
    if (monster != units.end()) client.Ask<CS_MAP_BATTLE_REQ>(monster->id());
    Walk(client, home.x(), home.y());
}

void VisitFriends(Client& client) {
    namespace ShareTools = GameLogic::GameShare::ShareTools;
    constexpr int FriendsKept = 3;
    const auto& view = client.view();

    // The player's own share code serves as the template; value() throws if it cannot be parsed.
    auto snapshot = ShareTools::Parse(client.Ask<CS_SHARE_REQ>(ShareType::Make).content()).value();
    const std::array names{"苏晚晴", "陆听松", "白小满", "沈孤舟"};
    // The number of shares already held picks the name. As each visit ends with no more than
    // three, the index stays within the four names.
    snapshot.set_role_name(names.at(view.data().shares_size()));
    // The time serves as the id, which sets the imprint apart from the player's own and makes
    // later ones sort higher.
    snapshot.set_share_guid(Client::Now());
    CS_SHARE_REQ request;
    request.set_type(ToInt(ShareType::Record));
    request.set_content(ShareTools::Create(snapshot));
    client.Send(request);

    // Reuses the request from above, so its content stays set while type and guid change.
    const auto askAbout = [&](ShareType type, const PB_SHARE& imprint) {
        request.set_type(ToInt(type));
        request.set_guid(imprint.guid());
        client.Send(request);
    };
    // Newest first: the front is the friend just recorded, and the back is the oldest.
    const auto imprints =
        BestFirst(Copy(view.data().shares()), [](const PB_SHARE& imprint) { return imprint.share_guid(); });
    askAbout(ShareType::Challenge, imprints.front());
    // With the fourth imprint the oldest goes, which brings the list back to three for the next
    // visit.
    if (imprints.size() > FriendsKept) askAbout(ShareType::Delete, imprints.back());

    CS_RANK_BATTLE_REQ duel;
    duel.set_json(SqlManager::Test_GetJson());
    client.Send(duel);
}

}  // namespace Bot
