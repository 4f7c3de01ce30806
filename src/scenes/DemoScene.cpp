#include "scenes/DemoScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "client/phone/DevelopmentAids.h"
#include "core/screen/FPSDisplay.h"
#include "scenes/Backdrop.h"
#include "scenes/aids/AidScenes.h"
#include "scenes/battle/BattleAnimTest.h"
#include "scenes/battle/BattleTest.h"
#include "scenes/battle/BattleUI2.h"
#include "scenes/net/NetScenes.h"

namespace {

constexpr DemoScene Catalogue[] = {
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
};

}  // namespace

std::span<const DemoScene> DemoScene::All() {
    return Catalogue;
}

const DemoScene& DemoScene::Named(std::string_view name) {
    const auto* scene = std::ranges::find(Catalogue, name, &DemoScene::name);
    if (scene == std::end(Catalogue))
        throw std::invalid_argument(fmt::format("no scene is called {} (try --list)", name));
    return *scene;
}
