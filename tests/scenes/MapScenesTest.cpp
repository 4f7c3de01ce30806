/*
 * Checks the map scenes: that the hub keeps its role across a restart, and that the map recentres
 * on a tapped node with its roads in the right places. The road test works out the expected
 * positions from the nodes on show, so it does not depend on a particular map.
 */
#include "client/Mirrors.h"
#include "support/scenes/SceneFixture.h"

namespace {

using MapScenesTest = SceneFixture;

TEST_F(MapScenesTest, TheLegacyHubMakesARoleOnceAndThenSignsItIn) {
    Open("MainPage");
    const auto isOre = [](const auto& entry) { return entry.unit && entry.unit->has_ore(); };
    EXPECT_TRUE(std::ranges::any_of(MapManager::GetCurNodeDatas(), isOre));
    const auto guid = RoleManager::role().guid();
    Restart();
    // The same guid after the restart means that the stored role was signed in and no second one
    // made.
    EXPECT_EQ(RoleManager::role().guid(), guid);
    EXPECT_EQ(Text("MainPage/top/safeArea/avatar/name/txtName"), RoleManager::role().name());
}

TEST_F(MapScenesTest, ATapCentresTheLayoutOnAnyNodeWithRoadsOnlyBetweenNodes) {
    Open("AllMap");
    const auto places = [&](std::string_view pieces) {
        std::vector<Engine::Vector2> shown;
        const auto path = fmt::format("AllMap/stage/{}", pieces);
        for (int i = 0; i < RowCount(path); ++i)
            shown.push_back(Find(fmt::format("{}/{}", path, i))->LocalPosition());
        return shown;
    };
    // Read before the tap, because afterwards row 0 may hold a different node.
    const auto farthest = Text("AllMap/stage/nodeContent/0");
    Tap("AllMap/stage/nodeContent/0");

    const auto nodes = places("nodeContent");
    // The tapped node must now lie at the origin; its row is found by position, as the rows may
    // have been filled anew.
    const auto middle = std::ranges::find(nodes, Engine::Vector2()) - nodes.begin();
    EXPECT_EQ(Text(fmt::format("AllMap/stage/nodeContent/{}", middle)), farthest);

    const auto& grid = Find("AllMap/stage")->view();
    const Engine::Vector2 across{static_cast<float>(grid.GetOr<double>("spaceX")), 0};
    const Engine::Vector2 up{0, static_cast<float>(grid.GetOr<double>("spaceY"))};
    // Horizontal roads are checked with a step of spaceX, vertical ones with a step of spaceY.
    for (const auto& [roads, step] : {std::pair("horRoadContent", across), {"verRoadContent", up}}) {
        std::vector<Engine::Vector2> expected;
        for (const auto node : nodes) {
            // Looks only in the positive direction, so a pair of neighbours counts once. With a
            // step of 200, nodes at 0 and 200 give one road at 100.
            if (std::ranges::count(nodes, node + step)) expected.push_back(node + step * 0.5f);
        }
        // Also fails on surplus roads, such as one leading to a place without a node.
        EXPECT_THAT(places(roads), testing::UnorderedElementsAreArray(expected));
    }
}

}  // namespace
