/*
 * Opens, covers and closes pages through UIManager and checks the order in which they gain and
 * lose focus, which of them stay visible, and what a reused page remembers. Probe pages write
 * their life steps into the fixture's Diary, and Steps empties it at each reading, so an
 * expectation lists just what happened since the one before. The later tests cover the page's
 * helpers for texts and controls, and then the two kinds of tips.
 */
#include <gmock/gmock.h>

#include "support/ui/UiFixture.h"
#include "ui/framework/BasePage.h"
#include "ui/framework/TipCanvas.h"
#include "ui/framework/UIManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Diary : Engine::Service<Diary> {
    // Static, so a page can write without knowing the fixture; the lines land in the current
    // service, which is the fixture's own member.
    static void Note(std::string line) { Current().lines.push_back(std::move(line)); }
    std::vector<std::string> lines;
};

/// Notes every step of its life under the name that it was opened with.
class Probe : public OpenArgPage<std::string> {
    void OnOpen(std::string name) override {
        name_ = std::move(name);
        // The suffixes turn a wrong order of calls into a failed comparison. A plain "opens" means
        // that the net events were bound exactly once before OnOpen ran.
        Diary::Note(name_ + (listeners_ == 1 ? " opens" : " opens deaf"));
    }
    Events GetNetEvents() override {
        ++listeners_;
        // The returned function undoes the count when the events are released. That has to happen
        // before OnLoseFocus and OnClose, and a new binding has to come before OnReFocus.
        return {[this] { --listeners_; }};
    }
    void OnLoseFocus() override { Diary::Note(name_ + (listeners_ == 0 ? " rests" : " rests listening")); }
    void OnReFocus() override { Diary::Note(name_ + (listeners_ == 1 ? " resumes" : " resumes wrongly")); }
    void OnClose() override { Diary::Note(name_ + (listeners_ == 0 ? " closes" : " closes listening")); }

    std::string name_;
    int listeners_ = 0;
};

class PageStack : public UiFixture {
protected:
    // The base template for the tests; one that needs other controls writes its own before opening
    // a page.
    PageStack() { WriteTemplate("Probe", "SheetPage { Button { objectName: 'btn' } }"); }

    std::vector<std::string> Steps() { return std::exchange(diary.lines, {}); }

    static std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (const auto& page : UIManager::OpenPages()) shown.push_back(page->ActiveSelf());
        return shown;
    }

    Diary diary;
};

TEST_F(PageStack, AFullPageHidesTheOneBeforeItButNotTheConstantPage) {
    UIManager::SetConstPage<Probe>("hub");
    // The constant page is open but does not count as the current page.
    EXPECT_FALSE(UIManager::GetCurPage());
    UIManager::OpenPage<Probe>("a");
    UIManager::OpenPage<Probe>("b");
    EXPECT_THAT(Steps(), ElementsAre("hub opens", "hub rests", "a opens", "a rests", "b opens"));
    EXPECT_THAT(Shown(), ElementsAre(true, false, true));

    UIManager::CloseCurPage();
    EXPECT_THAT(Shown(), ElementsAre(true, true));
    UIManager::CloseCurPage();
    // Nothing is left to close here but the constant page, which stays open and notes no further
    // step.
    UIManager::CloseCurPage();
    EXPECT_THAT(Steps(), ElementsAre("b closes", "a resumes", "a closes", "hub resumes"));
    EXPECT_THAT(Shown(), ElementsAre(true));
}

TEST_F(PageStack, OnlyOneKindOfPopupTakesTheFocus) {
    UIManager::OpenPage<Probe>("a");
    // OpenTipPage2 leaves the page below in focus, so "a" neither rests nor resumes. OpenTipPage
    // takes the focus from "quiet", which gets it back when "loud" closes. Neither kind hides what
    // lies below.
    UIManager::OpenTipPage2<Probe>("quiet");
    UIManager::OpenTipPage<Probe>("loud");
    EXPECT_THAT(Shown(), ElementsAre(true, true, true));
    UIManager::CloseCurPage();
    UIManager::CloseCurPage();
    EXPECT_THAT(Steps(), ElementsAre("a opens", "quiet opens", "quiet rests", "loud opens", "loud closes",
                                     "quiet resumes", "quiet closes"));
}

TEST_F(PageStack, AFullPageOpensUnderAPopupAndANewConstantPageClosesAll) {
    UIManager::SetConstPage<Probe>("hub");
    UIManager::OpenTipPage2<Probe>("tip");
    const auto tip = UIManager::GetCurPage();
    UIManager::OpenPage<Probe>("a");
    UIManager::OpenPage<Probe>("b");
    EXPECT_EQ(UIManager::GetCurPage(), tip);
    // The popup keeps its focus while the full pages change under it.
    EXPECT_THAT(Steps(), ElementsAre("hub opens", "tip opens", "hub rests", "a opens", "a rests", "b opens"));
    // The one hidden page is "a", covered by "b"; the popup does not hide anything.
    EXPECT_THAT(Shown(), ElementsAre(true, false, true, true));
    EXPECT_EQ(UIManager::OpenPages()[2]->Parent()->Name(), "Layer_2");

    // The old constant page goes first, then the others. No page resumes on the way, so "a" passes
    // straight from resting to closed.
    UIManager::SetConstPage<Probe>("battle");
    EXPECT_THAT(Steps(), ElementsAre("hub closes", "b closes", "a closes", "tip closes", "battle opens"));
    EXPECT_THAT(Shown(), ElementsAre(true));
}

TEST_F(PageStack, APageClosesItselfFromUnderAnotherAndOnlyOnce) {
    UIManager::OpenTipPage<Probe>("low");
    const auto low = UIManager::GetCurPage();
    UIManager::OpenTipPage2<Probe>("high");
    low->CloseSelf();
    // The handle can still be called after the close, and the second call must note nothing.
    // "high" keeps its focus throughout.
    low->CloseSelf();
    EXPECT_THAT(Steps(), ElementsAre("low opens", "high opens", "low closes"));
}

TEST_F(PageStack, AClosedPageIsReusedWithoutItsOldTextsAndActions) {
    UIManager::OpenPage<Probe>("a");
    const auto page = UIManager::GetCurPage();
    int taps = 0;
    page->SetTextContent("content/title/lblTitle", "第{}层", 3);
    page->SetButtonAction("content/btn", [&] { taps += 100; });
    // Replaces the first action instead of adding to it, so one tap makes taps 1 and not 101.
    page->SetButtonAction("content/btn", [&] { ++taps; });
    Tap("Probe/content/btn");
    EXPECT_EQ(Text("Probe/content/title/lblTitle"), "第3层");

    UIManager::CloseCurPage();
    UIManager::OpenPage<Probe>("again");
    // The same object comes back from the earlier opening, so the old action and text must have
    // been cleared: the tap below leaves taps at 1, and the title is empty.
    EXPECT_EQ(UIManager::GetCurPage(), page);
    Tap("Probe/content/btn");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Text("Probe/content/title/lblTitle"), "");
}

TEST_F(PageStack, AMissingChildOrControlIsLogged) {
    UIManager::OpenPage<Probe>("a");
    const auto page = UIManager::GetCurPage();
    EXPECT_FALSE(page->SetTextContent("content/nothing", "x"));
    EXPECT_FALSE(page->SetButtonAction("content/title", {}));
    // The missing child is reported twice, once by the lookup and once for the null target it
    // leads to. The title exists but has no button, which gives the third line.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Probe has no child \"content/nothing\"", "Target不能为null",
                                              "title上找不到组件:Button"));
}

TEST_F(PageStack, AQualityColoursANameThatShowsAsItIsWritten) {
    UIManager::OpenPage<Probe>("a");
    const auto page = UIManager::GetCurPage();
    const char* title = "content/title/lblTitle";
    const auto colorOf = [&](int quality, bool isGrey) {
        return page->SetTextContentAndQualityColor(title, "剑", quality, isGrey)->GetColor().ToHex();
    };
    EXPECT_EQ(colorOf(1, false), "FFFFFFFF");
    // Grey darkens the plain quality 1, while quality 2 keeps its own colour in spite of the flag.
    EXPECT_EQ(colorOf(1, true), "4D4D4DFF");
    EXPECT_EQ(colorOf(2, true), "2FCC00FF");

    GameProtocol::PB_EQUIP equip;
    // The tag is part of the name and must appear as text, not colour it; the enhanced count
    // follows as "+3".
    equip.set_name("<color=red>剑");
    equip.set_enhanced_count(3);
    page->SetTextContent(title, equip);
    EXPECT_EQ(Text("Probe/content/title/lblTitle"), "<color=red>剑+3");
}

TEST_F(PageStack, OnlyADropdownReportsItsDefault) {
    WriteTemplate("Probe", "SheetPage { Dropdown {} CheckBox {} Slider {} Spacer {} }");
    UIManager::OpenPage<Probe>("a");
    const auto page = UIManager::GetCurPage();
    std::vector<float> heard;
    // Takes a bool, a float or an index, so one list can record the reports of all three controls
    // in order.
    const auto hear = [&](auto value) { heard.push_back(static_cast<float>(value)); };
    page->SetToggle("content/toggle", hear, true);
    page->SetSlider("content/progress", hear, 0.5f);
    page->SetDropdown("content/dropdown", {"甲", "乙", "丙"}, hear, 1);
    page->SetDropdown("content/dropdown", {"子", "丑", "寅"}, hear, 1);
    // The two entries come from the two SetDropdown calls. The toggle and the slider took their
    // starting values silently.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(1, 1));

    Tap("Probe/content/dropdown");
    Shot("kit-dropdown");
    Tap("Probe/content/dropdown/2");
    EXPECT_EQ(Text("Probe/content/dropdown/Label"), "寅");
    Tap("Probe/content/toggle");
    page->SetToggleState("content/toggle", true);
    page->ResetSlider("content/progress");
    // The 2 is the picked option, reported once although the dropdown was set up twice. The tap
    // turns the toggle off (0), SetToggleState turns it on (1), and the slider's reset reports 0.
    EXPECT_THAT(heard, ElementsAre(2, 0, 1, 0));
}

TEST_F(PageStack, ANewTipReplacesTheOldOneAndKeepsItsOwnTime) {
    CommonTip("一");
    Wait(1);
    ErrorTip("二");
    EXPECT_THAT(RowTexts("Layer_3", "content/text"), ElementsAre("二"));
    Wait(1);
    CommonTip("三");
    // The third tip is 1.4 old here and must still show; after 0.2 more it must be gone. A timer
    // left over from the second tip, which is 1 older, would have removed it too soon.
    Wait(1.4);
    EXPECT_THAT(RowTexts("Layer_3", "content/text"), ElementsAre("三"));
    // The tip before it was an error, whose colour must not carry over.
    EXPECT_EQ(Find("Layer_3/0/content/text")->GetComponent<Engine::Text>()->GetColor(), Color::White());
    Wait(0.2);
    EXPECT_EQ(RowCount("Layer_3"), 0);
}

TEST_F(PageStack, RewardTipsStackUpToFourWithTheNewestLowest) {
    for (const char* msg : {"1", "2", "3", "4", "5"}) ZelvoGame::TipCanvas::I()->Show(msg, {}, 2);
    Wait(0.25);
    EXPECT_THAT(RowTexts("tips", "text"), ElementsAre("2", "3", "4", "5"));
    // One place is the height of a tip plus a gap of 10. The newest, at index 3, sits one step up
    // and the oldest left, at index 0, four steps up.
    const float step = Find("tips/3")->view().Size().y + 10;
    EXPECT_FLOAT_EQ(Find("tips/3")->LocalPosition().y, step);
    EXPECT_FLOAT_EQ(Find("tips/0")->LocalPosition().y, 4 * step);
    Wait(2);
    EXPECT_THAT(RowTexts("tips"), IsEmpty());
}

}  // namespace
