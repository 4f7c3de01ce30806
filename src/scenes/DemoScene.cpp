/*
 * Holds the fixed table of scenes and finds them by name. Each entry ties a name and a summary to
 * a function that opens the scene: OpenPlain where placing the component is enough, or a dedicated
 * function such as OpenChatPage, which also chooses a port. Both lookups refer to the table itself
 * and copy nothing.
 */
#include "scenes/DemoScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "client/phone/DevelopmentAids.h"
#include "core/screen/FPSDisplay.h"
#include "protocol/tools/ProtobufTest.h"
#include "scenes/Backdrop.h"
#include "scenes/aids/AidScenes.h"
#include "scenes/aids/PointerProbe.h"
#include "scenes/battle/BattleAnimTest.h"
#include "scenes/battle/BattleTest.h"
#include "scenes/battle/BattleUI2.h"
#include "scenes/chat/ChatScenes.h"
#include "scenes/chat/ChatTest.h"
#include "scenes/map/LayoutExplorer.h"
#include "scenes/map/LegacyHubScene.h"
#include "scenes/net/NetScenes.h"

namespace {

// Names have to be unique, since the search stops at the first match, and the order here is the
// order that All() gives. OpenPlain finds its backdrop by the type name of the component and not
// by the text in the entry, so renaming an entry does not change which template is loaded.
constexpr DemoScene Catalogue[] = {
    {"MainPage", "the legacy hub: walk, fight and gather on the world map", OpenLegacyHub},
    {"AllMap", "a map layout; a tap moves to any node", OpenPlain<AllMap>},
    {"MapTest", "the same on a smaller grid", OpenPlain<MapTest>},

    {"ChatApp", "the chat application; C connects and E opens the chat page", OpenChatApp},
    {"ChatPage", "the online chat; A sends a line", OpenChatPage},
    {"ChatTest", "the chat list; A adds a line", OpenPlain<ChatTest>},

    {"ServerApp", "an echo server for five links, on port 6666", OpenServerApp},
    {"ClientApp", "a bare client of port 6666; E asks for an echo", OpenClientApp},
    {"TestClient", "the game's online client, on port 6666; 1 logs in", OpenTestClient},
    {"MultiTest", "ten links to port 46666; A times a chat line", OpenMultiTest},

    {"BattleTest", "A replays a stored battle in the hub's view", OpenPlain<BattleTest>},
    {"BattleAnimTest", "1, 2 and 3 play the three ways to strike", OpenPlain<BattleAnimTest>},
    {"BattleUI2", "A replays a stored battle in the second renderer", RoundBattle::Client::OpenBattleUI2},

    {"RewardAdMono", "an advert straight from the service; L loads and shows it", OpenRewardAdMono},
    {"RewardAdTest", "a button that plays an advert as the mall does", OpenPlain<RewardAdTest>},
    {"ResTest", "how the names of text assets are resolved", OpenPlain<ResTest>},
    {"GM", "the empty holder of a game master's tools", OpenPlain<ZelvoGame::GM>},
    {"DataManagerTest", "inserts a role into the store; R lists the stored roles", OpenDataManagerTest},
    {"FPSDisplay", "the frame-rate read-out", OpenPlain<FPSDisplay>},
    {"PointerProbe", "the pointer helpers; click or drag on the scenery", OpenPlain<PointerProbe>},
    {"ProtobufTest", "an empty place for trying messages out", OpenPlain<ProtobufTest>},
};

}  // namespace

// The span views static storage, so it stays valid for as long as the program runs.
std::span<const DemoScene> DemoScene::All() {
    return Catalogue;
}

const DemoScene& DemoScene::Named(std::string_view name) {
    // Compares the name field alone and exactly: "MapTest" finds its entry, while "maptest" runs
    // to the end and throws below.
    const auto* scene = std::ranges::find(Catalogue, name, &DemoScene::name);
    if (scene == std::end(Catalogue))
        throw std::invalid_argument(fmt::format("no scene is called {} (try --list)", name));
    return *scene;
}
