/*
 * Tests the older hub, MainPage, through taps on its map, unit list, menus and chat. Each test
 * starts with OpenLegacyHub, which puts that page in place of the hub a new role lands on. Tests
 * that need a certain unit let WalkTo search the map step by step and then open the unit's popup.
 * Server traffic is imitated in two ways: PushUnits hands a map message straight to the receiver,
 * and a ScriptedPeer plays the other end of the chat connection. Expected values are read from
 * MapManager and the configs where they depend on the map.
 */
#include "client/Mirrors.h"
#include "core/time/TimeTool.h"
#include "net/online/ChatManager.h"
#include "protocol/codes/ShortNames.h"
#include "support/net/ScriptedPeer.h"
#include "support/protocol/ConsoleLines.h"
#include "support/screen/ScreenFixture.h"
#include "ui/pages/hub/MainPage2.h"
#include "ui/pages/legacy/MainPage.h"
#include "ui/pages/legacy/MapDrawing.h"
#include "ui/pages/legacy/MapUnitInfoPage.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::StartsWith;
using ZelvoEngine::Vector2Int;

class LegacyHubJourney : public ScreenFixture {
protected:
    static constexpr const char* MiniMap = "MainPage/content/map/map";
    static constexpr const char* WholeMap = "MapPage/content/Scroll View/Viewport/map";
    static constexpr const char* Units = "MainPage/content/info/units";

    void OpenLegacyHub() {
        CreateRole();
        // Creating a role leads to MainPage2, so the legacy page has to be set afterwards.
        Navigation::SetConstPage<MainPage>();
        RunFrame();
    }

    static std::string UnitRow(std::ptrdiff_t index) { return fmt::format("{}/{}", Units, index); }
    static std::string Popup(std::string_view path) {
        return fmt::format("MapUnitInfoPage/content/common/{}", path);
    }

    // Finds a cell by the node name it shows, since its index says nothing about its position. The
    // position must have a node config, which is dereferenced unchecked. Were two cells to show
    // the same name, the first would be returned. Callers ask again after each step, as the mini
    // map moves with the player.
    std::string Cell(std::string_view grid, Vector2Int position) const {
        const auto cells = fmt::format("{}/nodeContent", grid);
        for (int index = 0; index < RowCount(cells); ++index) {
            const auto cell = fmt::format("{}/{}", cells, index);
            if (Text(cell + "/txtName") == MapManager::GetNodeConfig(position)->name) return cell;
        }
        throw std::runtime_error("No cell shows " + position.ToString());
    }

    /// Walks depth first until the player's node has a unit of that type. Gives its place in the list.
    std::optional<std::ptrdiff_t> WalkTo(MapUnitType type, std::vector<Vector2Int>& seen) {
        const auto entries = MapManager::GetCurNodeDatas();
        const auto found = std::ranges::find_if(entries, [&](const auto& entry) {
            // Residents take up entries without a unit. They are passed over but still counted, so
            // the result is a row of the unit list: after two residents, the first unit is row 2.
            return entry.unit && static_cast<MapUnitType>(entry.unit->type()) == type;
        });
        if (found != entries.end()) return found - entries.begin();

        const auto here = MapManager::position();
        // Marked before its neighbours are tried, so no node is entered as new twice and the
        // search ends on a map with loops.
        seen.push_back(here);
        for (const auto step : {Vector2Int::Left, Vector2Int::Right, Vector2Int::Up, Vector2Int::Down}) {
            // A null config means that the map has no node there.
            if (!MapManager::GetNodeConfig(here + step) || std::ranges::count(seen, here + step)) continue;
            Tap(Cell(MiniMap, here + step));
            Wait(1.1);
            if (const auto row = WalkTo(type, seen)) return row;
            // A search that finds nothing ends on the node where it began, so the player is now
            // one step from here and a single tap leads back. Without it the next direction would
            // start from the wrong node, and a cell that is not a neighbour refuses the step.
            Tap(Cell(MiniMap, here));
        }
        return {};
    }

    MapManager::Unit WalkToAndOpen(MapUnitType type) {
        // A new list for each search, so that a second one in the same test may cross nodes the
        // first has visited.
        std::vector<Vector2Int> seen;
        // Throws if no reachable node has such a unit. On success the player stands on the unit's
        // node, which the row refers to.
        const auto row = WalkTo(type, seen).value();
        const auto unit = MapManager::GetCurNodeDatas()[row].unit;
        Shot(fmt::format("legacy-hub-{}", unit->type()));
        Tap(UnitRow(row));
        Shot(fmt::format("legacy-unit-{}", unit->type()));
        return unit;
    }

    // Takes the units in protobuf text format and sends them through the same receiver as a server
    // message. A push replaces the units of the player's node rather than adding to them.
    void PushUnits(const std::string& units) {
        const auto sync = ScriptedPeer::Make<SYNC_MAP_NODE_INFO>("node {" + units + "}");
        NetManager::Receive().OnReceive(MC_SYNC_MAP_NODE_INFO, sync.SerializeAsString());
    }

    void Say(const std::string& words) {
        Type("MainPage/chat/send/input", words);
        Tap("MainPage/chat/send/btnSend");
    }

    ConsoleLines console;
};

TEST_F(LegacyHubJourney, OnlyANeighbourCanBeWalkedToAndTheStepIsSaved) {
    OpenLegacyHub();
    const auto home = MapManager::position();
    Wait(2);
    Tap(Cell(MiniMap, home));
    EXPECT_EQ(Tip(), "");
    // Two steps to the right is on the mini map but no neighbour, so the move is refused.
    Tap(Cell(MiniMap, home + Vector2Int{2, 0}));
    EXPECT_EQ(Tip(), "移动失败:-2");

    const auto next = home + Vector2Int::Right;
    Tap(Cell(MiniMap, next));
    // The mini map is centred on the player: after a step to the right the new node is at the
    // origin and the old one to its left.
    EXPECT_EQ(Find(Cell(MiniMap, next))->LocalPosition(), Engine::Vector2());
    EXPECT_LT(Find(Cell(MiniMap, home))->LocalPosition().x, 0);

    Restart();
    LogIn();
    EXPECT_EQ(MapManager::position(), next);
}

TEST_F(LegacyHubJourney, AFightOnTheMapEndsOnTheMainHub) {
    OpenLegacyHub();
    const auto unit = WalkToAndOpen(MapUnitType::Monster);
    const auto& monster = ConfigManager::Require<MonsterInfoConfig>(unit->monster().monster_id());
    EXPECT_EQ(Text(Popup("title/lblTitle")), "妖兽");
    EXPECT_EQ(Text(Popup("listContent/0/lblName/txtValue")), monster.Name);

    Tap(Popup("btns/0"));
    ASSERT_THAT(Pages(), ElementsAre("BattlePage"));
    // Waits in steps of one second until the result appears; the limit of 600 keeps an endless
    // fight from hanging the test.
    for (int second = 0; second < 600 && Pages().back() != "BattleResultPage"; ++second) Wait(1);
    Tap("BattleResultPage/mask");
    // The way back from a battle leads to the current hub, not to the legacy page it started from.
    EXPECT_THAT(Pages(), ElementsAre("MainPage2"));
}

TEST_F(LegacyHubJourney, GatheringFillsTheBagAndEmptiesTheRow) {
    OpenLegacyHub();
    // The walks below throw if they meet no plant or ore, so the map's resources are refreshed
    // first.
    GameLogic::GameManager::session().map().RefreshMapRes();
    RunFrame();
    for (const auto type : {MapUnitType::Plant, MapUnitType::Ore}) {
        const auto unit = WalkToAndOpen(type);
        // An ore's config id is already the item's id, while a plant's leads to a config whose
        // first reward names the item.
        const auto item = type == MapUnitType::Ore
                              ? unit->ore().config_id()
                              : ConfigManager::Require<PlantInfoConfig>(unit->plant().config_id())
                                    .GetRewardDatas()[0]
                                    .itemId;
        const auto owned = BagManager::GetItemCountByConfigId(item);
        const int rows = RowCount(Units);

        Tap(Popup("btns/0"));
        ASSERT_THAT(Pages(), ElementsAre("MainPage", "RewardInfoPage"));
        EXPECT_GT(BagManager::GetItemCountByConfigId(item), owned);
        Tap("RewardInfoPage/mask");
        EXPECT_EQ(RowCount(Units), rows - 1);

        // The same unit again, now that it is gone.
        Navigation::OpenTipPage<MapUnitInfoPage>({.unit = unit});
        // The popup was opened with the unit kept from before the gathering. The attempt has to
        // fail with a tip and still close the popup.
        Tap(Popup("btns/0"));
        EXPECT_EQ(Tip(), "错误的采集目标:-1");
        EXPECT_THAT(Pages(), ElementsAre("MainPage"));
    }
}

TEST_F(LegacyHubJourney, NamesShowLiterallyAndAnUnknownUnitShowsNothingOfTheLastOne) {
    OpenLegacyHub();
    // Pushed units are listed after the node's residents, so the number of residents is the row of
    // the first one.
    const auto row = UnitRow(std::ssize(MapManager::GetNodeConfig(MapManager::position())->npcs));
    PushUnits("units { type: 5 npc { name: '<link=1>客</link>' lv: 3 } }");
    EXPECT_EQ(Text(row), "Lv.3\n<link=1>客</link>");
    Tap(row);
    EXPECT_EQ(Text(Popup("listContent/0/lblName/txtValue")), "<link=1>客</link>");
    Tap(Popup("title/btnClose"));

    PushUnits("units { type: 9 }");
    // The same row showed 客 a moment ago, so text left over from the last unit would be seen here.
    EXPECT_EQ(Text(row), "");
    Tap(row);
    EXPECT_THAT(Pages(), ElementsAre("MainPage"));

    // Tapping the row opens nothing, so the popup is opened directly. It last showed the npc,
    // whose title, lines and buttons must all be gone.
    Navigation::OpenTipPage<MapUnitInfoPage>({.unit = MapManager::GetCurNodeDatas().back().unit});
    EXPECT_EQ(Text(Popup("title/lblTitle")), "");
    EXPECT_EQ(RowCount(Popup("listContent")), 0);
    EXPECT_EQ(RowCount(Popup("btns")), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("TODO:9", "TODO:9"));
}

TEST_F(LegacyHubJourney, TheWholeMapMarksThePlayerAndHoldsOneSelection) {
    OpenLegacyHub();
    Tap("MainPage/content/btns/btnMap");
    const auto& nodes = MapManager::mapConfig()->nodes;
    EXPECT_EQ(RowCount(fmt::format("{}/nodeContent", WholeMap)), std::ssize(nodes));
    const auto home = Cell(WholeMap, MapManager::position());
    // The last node stands for any node away from the player; the test needs the player to be
    // elsewhere.
    const auto far = Cell(WholeMap, PositionOf(nodes.back()));
    EXPECT_TRUE(IsShown(home + "/self"));
    EXPECT_FALSE(IsShown(far + "/self"));
    Shot("legacy-map");
    Tap("MapPage/content/option/btnMove");
    EXPECT_EQ(Tip(), "没有选中移动目标");

    Tap(home);
    Tap(far);
    // Selecting the second cell has to switch the first one off.
    EXPECT_FALSE(Find(home)->GetComponent<Engine::Toggle>()->GetValue());
    EXPECT_EQ(Text("MapPage/content/option/txtCurSelectName/txtValue"),
              fmt::format("[{},{}] [{}]", nodes.back().x, nodes.back().y, nodes.back().name));
    // Moving from the whole map just logs the target, so the log is what can be checked.
    Tap("MapPage/content/option/btnMove");
    EXPECT_THAT(log.TakeInfos(), Contains("移动目标:" + nodes.back().name));
    Shot("legacy-map-selected");

    // A second tap on the selected cell clears the selection, and both labels go with it.
    Tap(far);
    EXPECT_FALSE(IsShown("MapPage/content/option/txtCurSelectName"));
    EXPECT_FALSE(IsShown("MapPage/content/option/txtCurSelectDis"));
    Tap("MapPage/content/btnClose");
    EXPECT_THAT(Pages(), ElementsAre("MainPage"));
}

TEST_F(LegacyHubJourney, TheShopOpensFromItsButtonAndFromAResident) {
    OpenLegacyHub();
    Tap("MainPage/btnList/btnShop");
    EXPECT_THAT(Pages(), ElementsAre("MainPage", "ShopPage"));
    Navigation::CloseCurPage();

    const auto& nodes = MapManager::mapConfig()->nodes;
    const auto home = MapManager::position();
    // Looks for residents exactly one step away, so that a single tap reaches them: an offset of
    // (1,0) has magnitude 1, (2,0) has 2.
    const auto village = std::ranges::find_if(nodes, [&](const auto& node) {
        return !node.npcs.empty() && (PositionOf(node) - home).Magnitude() == 1;
    });
    // Must stop the test here, since the iterator is dereferenced next.
    ASSERT_NE(village, nodes.end());
    Tap(Cell(MiniMap, PositionOf(*village)));
    EXPECT_EQ(Text(UnitRow(0)), ConfigManager::Require<NPCInfoConfig>(village->npcs[0]).Name);
    Tap(UnitRow(0));
    Tap(Popup("btns/0"));
    // The shop opens on top of the resident's popup, which stays open beneath it.
    EXPECT_THAT(Pages(), ElementsAre("MainPage", "MapUnitInfoPage", "ShopPage"));
}

TEST_F(LegacyHubJourney, TheSharedMenusWorkHereToo) {
    OpenLegacyHub();
    // The first entry spells out std::pair because the list's type is deduced from it; the bare
    // braces are then converted to match.
    for (const auto& [button, page] : {std::pair("top/safeArea/avatar", "RolePage"),
                                       {"content/btns/btnMall", "MallPage"},
                                       {"bottom/btnBag", "BagPage"}}) {
        Tap(fmt::format("MainPage/{}", button));
        EXPECT_THAT(Pages(), ElementsAre("MainPage", page));
        Navigation::CloseCurPage();
    }
}

TEST_F(LegacyHubJourney, ChatIsRefusedOfflineAndFlowsOnceLoggedIn) {
    OpenLegacyHub();
    Wait(2);
    EXPECT_EQ(Text("MainPage/top/txtNet"), "未连接");
    // Empty words are dropped without a tip. The forbidden word is refused for its content
    // although there is no connection either, so that check comes first, and just the last line
    // gets as far as the offline tip.
    for (const auto& [words, tip] : {std::pair("", ""),
                                     {"外挂", "聊天内容存在非法字符,无法发送"},
                                     {"道友留步", "当前未连接,请连接后再操作"}}) {
        Say(words);
        EXPECT_EQ(Tip(), tip);
        // A refused message stays in the field, so the player need not type it again.
        EXPECT_EQ(Text("MainPage/chat/send/input"), words);
    }

    ScriptedPeer peer;
    peer.Connect();
    peer.Push<GameProtocol2::CS_LOGIN_RSP>();
    peer.Settle();
    Wait(1.1);
    EXPECT_THAT(Text("MainPage/top/txtNet"), StartsWith("连接中:"));
    Say("道友留步");
    peer.Settle();
    EXPECT_EQ(peer.Received<GameProtocol2::CS_CHAT_REQ>().at(0).msg(), "道友留步");
    EXPECT_EQ(Text("MainPage/chat/send/input"), "");

    // The doubled braces come out as single ones. For 2 the text is messages { name: '</color>甲'
    // msg: '<link=1>2</link>' time: 2 }, with tags that must be shown as written.
    const auto line = [&](int time) {
        peer.Push<GameProtocol2::SYNC_CHAT_MESSAGE>(
            fmt::format("messages {{ name: '</color>甲' msg: '<link=1>{0}</link>' time: {0} }}", time));
    };
    // One more than the list holds: message 1 drops out, and row 0 shows message 2.
    for (int time = 1; time <= 101; ++time) line(time);
    peer.Settle();
    EXPECT_EQ(RowCount("MainPage/chat/list"), 100);
    EXPECT_EQ(Text("MainPage/chat/list/0"),
              "[" + ZelvoEngine_Chat::TimeTools::UTCUnixTimestamp2ShortTimeString(2) +
                  "]</color>甲:<link=1>2</link>");
    Shot("legacy-chat");

    // The store must let go of the list of a page that has closed and left the pool.
    Navigation::SetConstPage<MainPage2>();
    Wait(25);
    line(102);
    peer.Settle();
    // The store still holds 100 messages, so index 99 is the newest, received after the page had
    // gone.
    EXPECT_EQ(ZelvoEngine_Chat::ChatManager::GetMessage(99).time, 102);
}

}  // namespace
