/*
 * Puts small QML pages, written inside the tests, through the engine's object model and checks the
 * outcome from both sides. `Show` writes a page, loads it as a template and instantiates it. A
 * test then reaches the named items with `Find`, works them through components or simulated input,
 * and reads the result from the components, from the Qt item behind a node or from the window's
 * pixels. Game time passes through `Wait`, apart from the wall clock.
 */
#include <QTest>

#include "TemplateFixture.h"
#include "engine/view/Markup.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using ViewTest = TemplateFixture;

// Qt reports an item as invisible while its parent is hidden, so "on" must keep a flag of its own:
// hidden with the panel at first, it has to show once the panel is active, while "off" stays
// hidden. The row, made later from a component of the page, follows the same rule. `Find` passes
// through the unnamed Flickable and Column.
TEST_F(ViewTest, NamedItemsBecomeObjectsWithTheirOwnActiveFlags) {
    const auto page = Show(R"(
        Flickable { Item { objectName: "panel"; visible: false
            Column { Item { objectName: "on" } Item { objectName: "off"; visible: false } } } }
        property Component row: Item { Item { objectName: "on" } Item { objectName: "off"; visible: false } })");
    const auto panel = page->Find("panel");
    const auto row = GameObject::Instantiate(*page->view().GetOr<std::shared_ptr<Template>>("row"), panel);

    EXPECT_FALSE(panel->ActiveSelf());
    panel->SetActive(true);
    for (const auto& parent : {panel, row}) {
        EXPECT_TRUE(parent->Find("on")->ActiveInHierarchy());
        EXPECT_TRUE(ItemOf(parent->Find("on")).isVisible());
        EXPECT_FALSE(parent->Find("off")->ActiveSelf());
        EXPECT_FALSE(ItemOf(parent->Find("off")).isVisible());
    }
}

TEST_F(ViewTest, ControlsHearThePlayer) {
    const auto page = Show(R"(Column {
        T.Button { objectName: "button"; width: 300; height: 100 }
        T.Button { objectName: "toggle"; width: 300; height: 100; checkable: true }
        T.Slider { objectName: "slider"; width: 400; height: 100 }
        T.TextField { objectName: "field"; width: 300; height: 100; text: "old" } })");
    std::vector<std::string> heard;
    const auto note = [&](auto value) { heard.push_back(fmt::format("{}", value)); };
    page->Find("button")->GetComponent<Button>()->onClick.AddListener([&] { note("click"); });
    page->Find("toggle")->GetComponent<Toggle>()->onValueChanged.AddListener(note);
    page->Find("slider")->GetComponent<Slider>()->onValueChanged.AddListener(note);
    page->Find("field")->GetComponent<InputField>()->onValueChanged.AddListener(note);

    // A double click counts as two clicks, hence the two "click" entries below.
    QTest::mouseDClick(&stage().window(), Qt::LeftButton, {}, {20, 20});
    Tap("Page/toggle");
    Tap("Page/slider", 0.25f);
    // What is typed replaces "old" and is reported once, as a whole. The tag-like `<lt>` stays as
    // the player typed it.
    Type("Page/field", "林<lt>远");
    EXPECT_EQ(Text("Page/field"), "林<lt>远");
    Type("Page/field", "");

    EXPECT_THAT(heard, ElementsAre("click", "click", "true", "0.25", "林<lt>远", ""));
    EXPECT_FALSE(page->Find("slider")->GetComponent<Button>());
}

TEST_F(ViewTest, LabelsAndControlsAllUseTheGamesFont) {
    const auto page = Show(R"(Text { objectName: "label"; font.pixelSize: 30 }
        T.Button { objectName: "button"; font.pixelSize: 30 } T.TextField { objectName: "field"; font.pixelSize: 30 })");
    for (const auto& node : page->Children()) {
        EXPECT_EQ(ItemOf(node).property("font").value<QFont>().family().toStdString(), "LXGW WenKai")
            << node->Name();
    }
}

TEST_F(ViewTest, TheWheelScrollsOnGameTime) {
    const auto list =
        Show(R"(Flickable { objectName: "list"; anchors.fill: parent; contentHeight: 9000 })")->Find("list");
    // One notch of the wheel towards the player, sent straight to the window. The list then has to
    // move within the game time that `Wait` lets pass.
    QWheelEvent notch({99, 99}, {99, 99}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    notch.setTimestamp(1000);
    QCoreApplication::sendEvent(&stage().window(), &notch);
    Wait(1);
    EXPECT_GT(list->view().GetOr<double>("contentY"), 100);
}

TEST_F(ViewTest, AButtonMayDestroyItsOwnPageAndNothingIsLeft) {
    const auto before = stage().window().Canvas().childItems();
    const auto page = Show(R"(T.Button { objectName: "close"; width: parent.width; height: 100 })");
    // The QPointer turns null when Qt deletes the item, so it tells a destroyed page from one that
    // is merely hidden or detached.
    const QPointer<QQuickItem> item = &ItemOf(page->Find("close"));
    // The page goes while its own button is still delivering the click.
    page->Find("close")->GetComponent<Button>()->onClick.AddListener([page] { page->Destroy(); });

    Tap("Page/close");

    EXPECT_FALSE(item);
    EXPECT_EQ(stage().window().Canvas().childItems(), before);
}

TEST_F(ViewTest, OnlyTheGamesOwnTagsReachQt) {
    const auto node = Show(R"(Text { objectName: "label" })")->Find("label");
    const auto label = node->GetComponent<Engine::Text>();
    // `markup` is what the game sets and `GetText` returns, `given` is what the Qt item receives,
    // and `read` is what the player sees. The engine writes alpha last and Qt writes it first, so
    // #11223380 becomes #80112233. In the nested case "c" is red again after blue closes, and the
    // outer tag that was left open is closed. An unknown colour leaves the whole text as it was.
    const struct {
        std::string markup, given, read;
    } cases[] = {
        {"<img src='no.png'>", "<img src='no.png'>", "<img src='no.png'>"},
        {"<color=#11223380>a</color>  <b>&\n",
         "<font color=\"#80112233\">a</font>&nbsp;&nbsp;&lt;b&gt;&amp;<br>", "a  <b>&\n"},
        {"<color=red>a<color=blue>b</color>c",
         R"(<font color="#ffff0000">a</font><font color="#ff0000ff">b</font>)"
         R"(<font color="#ffff0000">c</font>)",
         "abc"},
        {"<color=nonsense>a</color><", "<color=nonsense>a</color><", "<color=nonsense>a</color><"},
        {"<color=red>" + Markup::Literal("</color><lt>") + "</color>",
         "<font color=\"#ffff0000\">&lt;/color&gt;&lt;lt&gt;</font>", "</color><lt>"},
        {"<link=2>%1</link>", "<a href=\"2\">%1</a>", "%1"},
    };
    for (const auto& [markup, given, read] : cases) {
        label->SetText(markup);
        Shot("markup");
        EXPECT_EQ(label->GetText(), markup);
        EXPECT_EQ(ItemOf(node).property("text").toString().toStdString(), given);
        // Format 0 is Qt's plain text. It is expected exactly where nothing had to be translated;
        // otherwise Qt could take the game's text for tags of its own.
        EXPECT_EQ(ItemOf(node).property("textFormat").toInt() == 0, given == read)
            << "plain text: " << markup;
        EXPECT_EQ(Text("Page/label"), read);
    }
}

TEST_F(ViewTest, PositionsAreCentresWithYUpAtAnyWindowSize) {
    stage().window().resize(1000, 480);
    const auto page = Show(R"(Item { objectName: "slot"; x: 100; y: 200; width: 200; height: 100
        Rectangle { objectName: "unit"; width: 80; height: 80; color: "red"; transformOrigin: Item.Left } })");
    const auto unit = page->Find("slot/unit");

    // The slot's centre is 250 below the canvas top, which is 1670 with Y up from the bottom of
    // 1920. Ten higher gives 1680, or 240 from the top, and the new parent must not change that.
    unit->SetLocalPosition({0, 10});
    unit->SetParentKeepingPosition(page);
    EXPECT_EQ(unit->Position(), (Vector2{200, 1680}));
    EXPECT_EQ(PixelAt(230, 240), Qt::red);

    // The unit spans x from 160 to 240. Halved about its left edge it spans 160 to 200, so 170 is
    // red and 210 is not; about its centre it would span 180 to 220 and both checks would fail.
    unit->view().SetScale({0.5f, 1});
    EXPECT_EQ(PixelAt(170, 240), Qt::red);
    EXPECT_EQ(PixelAt(210, 240), Qt::black);
}

TEST_F(ViewTest, AnimationsFollowScaledGameTimeAndNotTheWallClock) {
    const auto body = Show(R"(Item { id: body; objectName: "body"; property real speed: 1
        SequentialAnimation { objectName: "Hit"
            PauseAnimation { duration: 60000 / body.speed }
            NumberAnimation { target: body; property: "x"; from: 0; to: 100; duration: 2000 / body.speed } }
        NumberAnimation { objectName: "Rise"; target: body; property: "y"; to: 50; duration: 20 } })")
                          ->Find("body");
    const auto animation = body->GetComponent<Animation>();
    auto& item = ItemOf(body);

    animation->SetSpeed(2);
    Engine::Time::SetTimeScale(2);
    animation->Play("Hit");
    // At speed 2 the pause lasts 30 seconds and the move 1 second. At time scale 2, 15.25 seconds
    // are 30.5 of game time, so the move is half done and x is near 50.
    Wait(15.25);
    EXPECT_NEAR(item.x(), 50, 1);

    // Starting "Rise" takes "Hit" to its end, x = 100. The 60 ms of real time are three times the
    // length of "Rise", yet y stays 0 until game time passes.
    animation->Play("Rise");
    QTest::qWait(60);
    EXPECT_EQ(item.position(), QPointF(100, 0));
    Wait(0.1);
    EXPECT_EQ(item.y(), 50);
    EXPECT_THROW(animation->Play("Dance"), std::logic_error);
}

TEST_F(ViewTest, APictureIsTintedAndSharpAfterTheWindowGrows) {
    WriteAsset("Half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2">
        <rect width="1" height="2" fill="#ffff00"/></svg>)");
    // At this size one window pixel covers four canvas units, so a picture drawn for it and merely
    // stretched later would have a blurred edge.
    stage().window().resize(270, 480);
    const auto image = Show(R"(Picture { objectName: "icon"; width: 400; height: 400 })")
                           ->Find("icon")
                           ->GetComponent<Image>();
    image->SetSprite(Resources::Load<Sprite>("Half"));
    EXPECT_EQ(PixelAt(100, 100), Qt::yellow);
    // The tint multiplies: yellow (1, 1, 0) times magenta (1, 0, 1) is red (1, 0, 0).
    image->SetColor({1, 0, 1, 1});
    EXPECT_EQ(PixelAt(100, 100), Qt::red);

    stage().window().resize(1080, 1920);
    // The filled half of the picture ends at x = 200, and with one pixel to a unit the edge must
    // fall exactly between these two.
    EXPECT_EQ(PixelAt(199, 100), Qt::red);
    EXPECT_EQ(PixelAt(200, 100), Qt::black);
}

TEST_F(ViewTest, ABoxStaysInsideTheItemThatClipsIt) {
    Show(R"(Item { width: 200; height: 200; clip: true; Box { width: 400; height: 400; color: "red" } })");
    EXPECT_EQ(PixelAt(100, 100), Qt::red);
    EXPECT_EQ(PixelAt(300, 100), Qt::black);
}

TEST_F(ViewTest, ALongListDrawsOnlyWhatIsInViewAndAnyRowCanBeTapped) {
    const auto list = Show(R"(Flickable { objectName: "items"; width: 1080; height: 1000; clip: true
        property Item content: rows
        property Component template: T.Button { height: lines.height
            Column { id: lines; Text { objectName: "name"; height: 100 } } }
        contentHeight: rows.height
        Rows { id: rows; width: 1080 } })")
                          ->Find("items");
    const auto source = list->view().GetOr<std::shared_ptr<Template>>("template");
    int tapped = -1;
    for (int i = 0; i < 1000; ++i) {
        const auto row = GameObject::Instantiate(*source, list);
        row->Find("name")->GetComponent<Engine::Text>()->SetText(std::to_string(i));
        row->GetComponent<Button>()->onClick.AddListener([&tapped, i] { tapped = i; });
    }
    robot().Draw();
    // An inactive row takes up neither height nor a place in a path's count. Without row 500, path
    // index 900 is the row labelled 901, and the content is 999 rows of 100, or 99900.
    list->Children()[500]->SetActive(false);

    EXPECT_EQ(Text("Page/items/900/name"), "901");
    Tap("Page/items/900");
    EXPECT_EQ(tapped, 901);
    EXPECT_EQ(list->view().GetOr<double>("contentHeight"), 99900);
    EXPECT_LT(std::ranges::count_if(list->Children(), [](auto& row) { return ItemOf(row).isVisible(); }), 20);

    // Setting the same parent again moves the row to the end. Row 0 is then the last of 999 active
    // rows, at index 998, and index 999 does not exist.
    list->Children().front()->SetParent(list);
    Tap("Page/items/998");
    EXPECT_EQ(tapped, 0);
    EXPECT_THROW(Tap("Page/items/999"), std::runtime_error);
}

TEST_F(ViewTest, FaultsOfATemplateAreReported) {
    const auto page = Show(R"(Item { objectName: "item"; x: nowhere.x } Picture { source: "None.svg" })");
    // Faults inside a page that still loads are logged, in either order. A wrong property or
    // signal name in a call throws, and so does loading a template that does not compile.
    EXPECT_THAT(log.TakeErrors(), testing::UnorderedElementsAre(HasSubstr("nowhere"), HasSubstr("None.svg")));
    EXPECT_THROW(page->Find("item")->view().Set("colour", 1.0), std::logic_error);
    EXPECT_THROW(page->Find("item")->view().Connect("clicked", {}), std::logic_error);

    WriteAsset("Broken.qml", "import QtQuick\nItem { nonsense: 1 }");
    EXPECT_THROW(Resources::Load<Template>("Broken"), std::runtime_error);
}

TEST_F(ViewTest, InputReachesTheEngineAndTheStageSurvivesARestart) {
    Restart();
    Show(R"(T.Button { objectName: "button"; width: 200; height: 200 })");

    // The click and the key are both sent before either is read, so both must still count as down.
    // The button's centre is 100 from the top, which is 1820 with Y up.
    robot().Tap("Page/button");
    QTest::keyClick(&stage().window(), Qt::Key_A);
    EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetKeyDown(Key{'A'}) &&
                Input::IsPointerOverInterface());
    EXPECT_EQ(Input::MousePosition(), (Vector2{100, 1820}));

    // This tap lands on the bare page, outside the button, and a plain Item is not interface.
    robot().Tap("Page");
    EXPECT_FALSE(Input::IsPointerOverInterface());
}

}  // namespace
