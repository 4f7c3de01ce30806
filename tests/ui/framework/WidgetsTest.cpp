/*
 * Shows single widgets from short pieces of markup, without the game around them, and checks what
 * they draw, how they number their rows and which callbacks they run. Lists are filled through a
 * render callback that gets an index and a row node; a row's text therefore shows which index it
 * was last rendered with, and whether it was rendered again at all. Layouts are checked by exact
 * positions, and widgets that work over time by waiting between the checks.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/ui/UiFixture.h"
#include "ui/widgets/ChatList.h"
#include "ui/widgets/ClickEffect.h"
#include "ui/widgets/ClickText.h"
#include "ui/widgets/ConstList.h"
#include "ui/widgets/GridLayout2D.h"
#include "ui/widgets/ItemList.h"
#include "ui/widgets/MapLayoutGroup.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ToggleList.h"
#include "ui/widgets/UITools.h"

using Engine::Vector2;
using testing::ElementsAre;
using testing::IsEmpty;
using ZelvoEngine::Vector2Int;

namespace {

using Widgets = UiFixture;

/// Writes a prefix and its index into a row's "lblName".
RowRender Numbered(std::string prefix) {
    // The prefix is captured by copy because a list may keep the callback and render rows long
    // after this function has returned.
    return [prefix](int index, const Node& row) {
        row->Find("lblName")->GetComponent<Engine::Text>()->SetText(prefix + std::to_string(index));
    };
}

TEST_F(Widgets, AnItemListKeepsItsSurplusRowsForLater) {
    const auto list = Show("List { width: 900; height: 900 }")->AddComponent<ItemList>();
    list->SetContent(5, Numbered("a"));
    list->SetContent(3, Numbered("b"));
    EXPECT_THAT(RowTexts("Piece"), ElementsAre("b0", "b1", "b2"));
    // The count includes the two rows that the shorter content left hidden, so it stays at 5 while
    // 3 rows are shown.
    EXPECT_EQ(list->GetItemListCount(), 5);

    // Deleting the first row leaves b1 and b2 at places 0 and 1, with the two hidden rows behind
    // them. The added row comes after those, at place 4, and so reads b4.
    list->DeleteItem(0);
    list->AddItem(1);
    EXPECT_THAT(RowTexts("Piece"), ElementsAre("b1", "b2", "b4"));
    // Rows are renumbered by their present place: b1 becomes b0, b2 becomes b1, and b4 keeps its
    // number.
    list->RefreshAllItem();
    EXPECT_THAT(RowTexts("Piece"), ElementsAre("b0", "b1", "b4"));
    // Valid indices are 0 to 4; one past the end is reported as index/count and leaves the rows
    // alone.
    list->RefreshItem(5);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Index错误:5/5"));
}

// With a time of 0.1 the first row comes at once and the second after 0.1 seconds, so at 0.15 two
// of the four are there. The new content arrives in the middle of that; had the first fill gone
// on, a2 and a3 would turn up during the following second.
TEST_F(Widgets, AStaggeredFillGivesWayToTheNext) {
    const auto list = Show("List { width: 900; height: 900; time: 0.1 }")->AddComponent<ItemList>();
    list->SetContent(4, Numbered("a"));
    EXPECT_THAT(RowTexts("Piece"), ElementsAre("a0"));
    Wait(0.15);
    EXPECT_THAT(RowTexts("Piece"), ElementsAre("a0", "a1"));
    list->SetContent(2, Numbered("b"));
    Wait(1);
    EXPECT_THAT(RowTexts("Piece"), ElementsAre("b0", "b1"));
}

class Tabs : public UiFixture {
protected:
    // Reuses the list component if the piece has one, so a test can fill the same list again. The
    // callback holds the fixture and notes each change as "index on" or "index off".
    void Fill(int count, int selectIndex, bool isIgnoreRepeat) {
        const auto note = [this](int index, bool isOn, const Node&) {
            heard_.push_back(fmt::format("{} {}", index, isOn ? "on" : "off"));
        };
        Find("Piece")->GetOrAddComponent<ToggleList>()->SetContent(count, {}, note, selectIndex,
                                                                   isIgnoreRepeat);
    }
    // Empties the record as it returns it, so each check sees just what happened since the one
    // before.
    std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

private:
    std::vector<std::string> heard_;
};

TEST_F(Tabs, OneIsAlwaysChosen) {
    Show("Tabs { width: 900 }");
    // Index 7 is outside the four tabs, so the choice falls back to tab 0.
    Fill(4, 7, true);
    EXPECT_THAT(Heard(), ElementsAre("0 on"));
    // Repeats are ignored here: the second tap on the chosen tab adds nothing to the record.
    Tap("Piece/3");
    Tap("Piece/3");
    EXPECT_THAT(Heard(), ElementsAre("0 off", "3 on"));

    // Without ignoring repeats, the fill reports tab 1, and tapping that same tab reports it
    // again.
    Fill(2, 1, false);
    Tap("Piece/1");
    EXPECT_THAT(Heard(), ElementsAre("1 on", "1 on"));

    Fill(0, 0, true);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Toggle 数量不能少于1"));
}

TEST_F(Tabs, AListMayAllowNoChoice) {
    Show("List { width: 900; height: 900; allowsNone: true; template: ListRow { checkable: true } }");
    // Where the list allows no choice, -1 chooses nothing and reports nothing, and a second tap on
    // a chosen row turns it off.
    Fill(2, -1, false);
    EXPECT_THAT(Heard(), IsEmpty());
    Tap("Piece/1");
    Tap("Piece/1");
    EXPECT_THAT(Heard(), ElementsAre("1 on", "1 off"));
}

TEST_F(Widgets, AConstListNumbersOnlyItsActiveChildren) {
    const auto formation = Show("Formation { width: 1000 }");
    const auto slots = formation->Children();
    ASSERT_EQ(slots.size(), 10);
    EXPECT_GT(slots[0]->Position().y, slots[5]->Position().y);
    slots[1]->SetActive(false);

    // Keyed by index, so an index given to two slots would make the size fall short of 9. With
    // slot 1 inactive, index 1 belongs to the slot after it.
    std::map<int, Node> rendered;
    formation->AddComponent<ConstList>()->SetContent(
        [&](int index, const Node& row) { rendered[index] = row; });
    EXPECT_EQ(rendered.size(), 9);
    EXPECT_EQ(rendered[1], slots[2]);
}

TEST_F(Widgets, ABarStaysWithinItsEnds) {
    const auto bar = Show("Bar { width: 200 }")->AddComponent<ProgressBar>();
    // Values below 0 or above 1 are held at the ends, and NaN counts as empty. NaN needs its own
    // case because its comparisons are false, so a plain clamp would let it through.
    for (const auto& [value, width] : {std::pair{0.25f, 50}, {1.5f, 200}, {-1.f, 0}, {std::nanf(""), 0}}) {
        bar->SetValue(value);
        RunFrame();
        EXPECT_EQ(bar->curValue() * 200, width);
        EXPECT_EQ(Find("Piece/value")->view().Size().x, width);
    }
}

TEST_F(Widgets, AChatListMovesItsTopRowToTheBottom) {
    const auto chat = Show("List { width: 900; height: 100; followsEnd: true }")->AddComponent<ChatList>();
    chat->SetContent(3, Numbered("a"));
    // Removing the top row and adding one reuses the same node at the bottom. Just that row is
    // rendered, with its new index 2; the others keep their old text, which gives a1, a2, a2.
    const auto top = Find("Piece/0");
    chat->RemoveTop();
    chat->Add();
    EXPECT_THAT(RowTexts("Piece"), ElementsAre("a1", "a2", "a2"));
    EXPECT_EQ(Find("Piece/2"), top);

    chat->SetContent(4, Numbered("b"));
    EXPECT_THAT(RowTexts("Piece"), ElementsAre("b0", "b1", "b2", "b3"));
    EXPECT_EQ(chat->gameObject()->Children().size(), 4);
}

TEST_F(Widgets, EachLinkRunsItsOwnAction) {
    std::string tapped;
    ChatData data;
    data.Add("甲", [&] { tapped += "1"; });
    data.Add("与");
    data.Add("乙", [&] { tapped += "2"; });
    Show("LinkText { lineHeight: 1 }")->AddComponent<ClickText>()->AddChatData(data);
    EXPECT_EQ(Text("Piece"), "甲与乙");
    // The three characters share the width, so these taps hit the second link, the plain text and
    // the first link in turn. The middle tap runs nothing, which leaves "21".
    for (const float across : {0.85f, 0.5f, 0.15f}) Tap("Piece", across);
    EXPECT_EQ(tapped, "21");
}

TEST_F(Widgets, AMapGridPutsRoadsBetweenItsNodes) {
    const auto map = Show("MapGrid { halfColumns: 0; halfRows: 2 }")->AddComponent<MapLayoutGroup>();
    std::vector<Vector2> nodes, verRoads, horRoads;
    const auto into = [](std::vector<Vector2>& places) {
        return [&places](int, const Node& piece) { places.push_back(piece->LocalPosition()); };
    };
    map->SetContent(into(nodes), into(verRoads), into(horRoads));

    // The 15 nodes stand in 3 columns and 5 rows. Two gaps in each of 5 rows make 10 horizontal
    // roads, and 3 columns with 4 gaps each make 12 vertical ones.
    ASSERT_THAT((std::array{nodes.size(), verRoads.size(), horRoads.size()}), ElementsAre(15, 12, 10));
    // Nodes have even coordinates, x from -2 to 2 and y from 4 down to -4, and a road takes the
    // odd number between its two nodes. Horizontal road 3 is the second of the second row, between
    // x 0 and 2 at y 2, hence (1, 2).
    EXPECT_EQ(map->GetNode2Index(14), Vector2Int(2, -4));
    EXPECT_EQ(map->GetHorRoad2Index(3), Vector2Int(1, 2));
    EXPECT_EQ(map->GetVerRoad2Index(3), Vector2Int(-2, 1));
    EXPECT_EQ(nodes[0], (Vector2{-300, 400}));
    EXPECT_EQ(horRoads[0], (nodes[0] + nodes[1]) * 0.5f);
    EXPECT_EQ(verRoads[11], (nodes[11] + nodes[14]) * 0.5f);
}

TEST_F(Widgets, AGridCentresItsColumns) {
    const auto root = Engine::GameObject::Create("Grid");
    const auto grid = root->AddComponent<GridLayout2D>();
    grid->fixedColCount = 4;
    grid->spacing = {1, 2};
    for (int i = 0; i < 6; ++i) Engine::GameObject::Create("cell", root)->SetActive(i != 1);
    RunFrame();
    // The inactive cell takes no place, so child 4 is in column 3 of the first row and child 5
    // starts the second. Steps are 2 across and 3 down, and x is (column - 4 / 2) * 2: 2 for
    // column 3, -4 for column 0.
    EXPECT_EQ(root->Children()[4]->Position(), (Vector2{2, 0}));
    EXPECT_EQ(root->Children()[5]->Position(), (Vector2{-4, -3}));

    // A column count of 0 lays the cells out as one column: the fifth active cell is 4 steps of 3
    // down, at -12.
    grid->fixedColCount = 0;
    RunFrame();
    EXPECT_EQ(root->Children()[5]->Position(), (Vector2{0, -12}));
}

TEST_F(Widgets, AClickIsMarkedForAWhileAndAOnceActionRunsOnce) {
    const auto piece = Show("Button { property Component effAsset: Item {} }");
    piece->AddComponent<ClickEffect>();
    int runs = 0;
    UITools::AddOnceActionToButton(piece->GetComponent<Engine::Button>(), [&] { ++runs; });
    Tap("Piece");
    Tap("Piece");
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(Find("Piece/effAsset")->Position().x, piece->Position().x, 2);
    // Counted from the second tap, so the mark has to be gone about three seconds after the last
    // click.
    Wait(3.1);
    EXPECT_FALSE(IsShown("Piece/effAsset"));
}

}  // namespace
