/*
 * Opens the stock dialogs, works them with taps, typed text and waits, and checks what their
 * openers' callbacks receive. Callbacks mostly write through Note into answers, which lasts for a
 * whole test, so one check at the end can cover several dialogs and also show that one of them
 * stayed silent. The bulk list tests add a small page of their own and step its work frame by
 * frame to see how it shares the page stack with the progress bar.
 */
#include <gmock/gmock.h>

#include "support/ui/UiFixture.h"
#include "ui/dialogs/CommonInputPage.h"
#include "ui/dialogs/NetLoadingPage.h"
#include "ui/framework/BulkListPage.h"
#include "ui/framework/UIManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Dialogs : public UiFixture {
protected:
    static std::size_t PageCount() { return UIManager::OpenPages().size(); }
    void TapShade(const std::string& page) { Tap(page + "/mask"); }

    /// Notes an answer, and whether its dialog had closed by then.
    void Note(const auto& answer) {
        // A plain "true" in an expectation therefore also proves that no page was open when the
        // callback ran. This only works while the dialog is the sole page, since another open page
        // would add the suffix too.
        answers.push_back(fmt::format("{}{}", answer, PageCount() ? " too early" : ""));
    }

    std::vector<std::string> answers;
};

TEST_F(Dialogs, AQuestionIsAnsweredByItsButtonsAlone) {
    const auto ask = [&](bool isBgClose) {
        OpenCommonConfirmPage(
            "是否覆盖本地数据", "检测到服务器数据较新,请选择是否覆盖本地数据",
            [&](bool isYes) { Note(isYes); }, isBgClose);
    };
    // With isBgClose false the tap on the shade must leave the dialog open, or the confirm button
    // below would be gone.
    ask(false);
    Shot("dialog-confirm");
    TapShade("CommonConfirmPage");
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    ask(true);
    Tap("CommonConfirmPage/content/bg/txtContent");
    Tap("CommonConfirmPage/content/bg/btnCancel");
    // The shade closes this third question without an answer, which is why three questions leave
    // only two entries.
    ask(true);
    TapShade("CommonConfirmPage");
    EXPECT_THAT(answers, ElementsAre("true", "false"));
    EXPECT_EQ(PageCount(), 0);
}

TEST_F(Dialogs, AnInputHandsOverAllOfALongText) {
    const std::string code(50'000, 'Q');
    std::string received;
    UIManager::OpenTipPage2<CommonInputPage>(
        {"接收刻印", "旧", [&](bool isConfirmed, const std::string& text) {
             Note(isConfirmed);
             received = text;
         }});
    EXPECT_EQ(Text("CommonInputPage/content/bg/input"), "旧");
    Type("CommonInputPage/content/bg/input", code);
    Shot("dialog-input");
    Tap("CommonInputPage/content/bg/btnConfirm");
    EXPECT_THAT(answers, ElementsAre("true"));
    EXPECT_EQ(received, code);
}

TEST_F(Dialogs, ANumberStaysWithinItsBounds) {
    const std::string field = "CommonNumPage/content/shop1/bottom/input";
    // The last two arguments are the lower and upper bound, so each dialog here runs from 0 to
    // maxNum.
    const auto open = [&](int maxNum) {
        const auto describe = [](int count) {
            return std::vector{fmt::format("数量:{}", count), std::string("单价:20")};
        };
        OpenCommonNumPage(
            "出售", describe, [&](int count) { Note(count); }, 0, maxNum);
    };
    open(5);
    EXPECT_EQ(Text(field), "1");
    // With bounds 0 to 5, "12" is cut to 5, while "abc" and "-3" both become 0. The valid "3"
    // comes last because the confirm after the loop reports whatever the field then holds.
    for (const auto& [typed, shown] : {std::pair{"12", "5"}, {"abc", "0"}, {"-3", "0"}, {"3", "3"}}) {
        Type(field, typed);
        EXPECT_EQ(Text(field), shown);
        // The description has to follow the corrected number, not the typed one.
        EXPECT_EQ(Text("CommonNumPage/content/shop1/listContent/0"), std::string("数量:") + shown);
    }
    Shot("dialog-number");
    Tap("CommonNumPage/content/shop1/bottom/btnConfirm");

    open(std::numeric_limits<int>::max());
    // The first button jumps to 2147483647, the second must stay there instead of overflowing, and
    // the third steps down to 2147483646.
    for (const char* button : {"/btnAll", "/btnAdd", "/btnDel"}) Tap(field + button);
    Tap("CommonNumPage/content/shop1/bottom/btnConfirm");

    // With an upper bound of 0 there is nothing to confirm: the dialog closes, but no third answer
    // arrives.
    open(0);
    Tap("CommonNumPage/content/shop1/bottom/btnConfirm");
    EXPECT_THAT(answers, ElementsAre("3", "2147483646"));
    EXPECT_EQ(PageCount(), 0);
}

TEST_F(Dialogs, AGridStaysOpenAfterAChoice) {
    int chosen = 0;
    OpenCommonGridPage("战斗", {{"备战", [&] { chosen = 1; }}, {"灵兽", [&] { chosen = 2; }}, {"刻印", {}}});
    Shot("dialog-grid");
    Tap("CommonGridPage/content/list/1");
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(PageCount(), 1);
}

TEST_F(Dialogs, AListIsFilledByItsOpenerAndScrollsToItsEnd) {
    int chosen = -1;
    const auto fill = [&](const Node& items) {
        // The opener's callback relies on the new page already being the current one when it runs.
        const auto page = UIManager::GetCurPage();
        page->SetItemList(items, 30, [&, page](int index, const Node& row) {
            // The quality cycles through 1 to 6; row 29, for example, gets 29 % 6 + 1 = 6.
            page->SetTextContentAndQualityColor(row / "txtName", "凝露草", index % 6 + 1, false);
            page->SetTextContent(row / "txtCount", "数量:{}", index);
            // The index is copied because the tap comes long after this row callback has returned;
            // chosen can be a reference, as it lives as long as the test.
            page->SetButtonAction(row, [&, index] { chosen = index; });
        });
    };
    OpenCommonListPage("材料列表", fill);
    // Row 29 is the last of 30, so this tap needs the list to bring its end into reach.
    Tap("CommonListPage/content/list/items/29");
    Shot("dialog-list");
    EXPECT_EQ(chosen, 29);
    TapShade("CommonListPage");

    OpenCommonTabListPage([&](const Node& title, const Node& tabs, const Node& items) {
        UIManager::GetCurPage()->SetTextContent(title, "选择单位");
        // No tab is tapped below, yet row 2 exists, so SetTabs must call back for its first
        // selection by itself. The items node is copied so that later tab changes can still use
        // it.
        UIManager::GetCurPage()->SetTabs(tabs, {"灵兽", "刻印"}, [&, items](int) { fill(items); });
    });
    Tap("CommonTabListPage/content/list/items/2");
    Shot("dialog-tab-list");
    EXPECT_EQ(chosen, 2);
}

TEST_F(Dialogs, HelpNumbersItsSectionsFromOneAtEveryOpening) {
    // The second round catches numbers or rows carried over from the first, such as a list that
    // goes on with "3.".
    for (int opening = 0; opening < 2; ++opening) {
        OpenHelpPage({{"法宝获取", "通过[炼器]可以炼制新的法宝"},
                      {"法宝碎片", "通过[分解]法宝可以获取法宝碎片,法宝碎片可以用于精炼法宝"}});
        EXPECT_THAT(RowTexts("HelpPage/content/common/listContent", "txtTitle"),
                    ElementsAre("1.法宝获取", "2.法宝碎片"));
        Shot("dialog-help");
        Tap("HelpPage/content/common/title/btnClose");
    }
}

TEST_F(Dialogs, ATimedBarClosesAndThenCallsBackOnce) {
    OpenProgressPage("炼制中", 1, [&] { Note("done"); });
    Wait(0.6);
    Shot("dialog-progress");
    EXPECT_THAT(answers, IsEmpty());
    // The bar is now 2.6 into a duration of 1, so a callback that repeated would have left more
    // than one entry.
    Wait(2);
    EXPECT_THAT(answers, ElementsAre("done"));
}

TEST_F(Dialogs, TheNetworkWaitEndsWithAReplyOrWithItsTime) {
    int timeouts = 0;
    OpenNetLoadingPage("正在连接", 2, [&] { ++timeouts; });
    Wait(1.5);
    NetLoadingPage::CloseIfCurrent();
    EXPECT_EQ(PageCount(), 0);

    OpenNetLoadingPage("正在连接", 2, [&] {
        ++timeouts;
        OpenHelpPage({});
    });
    // By now 3 have passed since the first wait opened with a limit of 2. A count of zero shows
    // that closing it also ended its timer.
    Wait(1.5);
    Shot("dialog-wait");
    EXPECT_EQ(timeouts, 0);
    Wait(1);
    // The timeout callback has put the help page on top, and this call must not close it in place
    // of the wait.
    NetLoadingPage::CloseIfCurrent();
    EXPECT_EQ(timeouts, 1);
    ASSERT_EQ(PageCount(), 1);
    EXPECT_TRUE(IsShown("HelpPage"));
}

/// Ten rows, of which "select all" spares the first two.
class Scrapyard : public BulkListPage {
public:
    std::vector<int> dismantled;
    int faultyRow = -1;

private:
    void OnOpen() override { OpenBulkList({"全部"}, {}); }
    void RefreshList() override {
        SetRows(std::views::iota(0, 10), [this](int number, const Node& row) {
            SetTextContent(row / "txtName", "青锋剑+{}", number);
            // The second argument marks the rows that "select all" skips. The callback runs for a
            // ticked row once the work reaches it.
            BindTick(row, number < 2, [this, number] {
                // Thrown before the push, so the faulty row is not recorded as dismantled.
                if (number == faultyRow) throw std::runtime_error("faulty row");
                dismantled.push_back(number);
                // Rebuilds the rows in the middle of a pass, which must not lose the ticked rows
                // still waiting.
                RefreshList();
            });
        });
    }
};

class BulkList : public Dialogs {
protected:
    void SetUp() override {
        // The template has to be in place before OpenPage builds the page from it.
        WriteTemplate("Scrapyard",
                      "BulkListPage { actionText: '分解'; template: NameRow { hasToggle: true } }");
        Dialogs::SetUp();
        UIManager::OpenPage<Scrapyard>();
        page = UIManager::GetCurPage().As<Scrapyard>();
        // Selecting all ticks rows 2 to 9, the state from which both tests start.
        Tap("Scrapyard/content/context/list/top/toggle");
    }

    /// Runs no frame.
    void Dismantle() { robot().Tap("Scrapyard/content/bottom/btnAllDec"); }

    Engine::Handle<Scrapyard> page;
};

TEST_F(BulkList, DismantlesTheTickedRowsThreeAFrame) {
    // Row 1 joins the eight ticked rows, making nine: three batches of three. The first runs
    // within the tap itself, the others in one frame each, and the bar is gone after the last.
    Tap("Scrapyard/content/context/list/1/toggle");
    Shot("kit-bulk-list");
    Dismantle();
    EXPECT_THAT(page->dismantled, ElementsAre(1, 2, 3));
    EXPECT_TRUE(IsShown("ProgressPage2"));
    RunFrame();
    EXPECT_EQ(page->dismantled.size(), 6);
    RunFrame();
    EXPECT_EQ(page->dismantled.size(), 9);
    EXPECT_EQ(PageCount(), 1);

    // The finished pass has used up the ticks, so a second one only shows a tip.
    Dismantle();
    EXPECT_EQ(Text("Layer_3/0/content/text"), "没有选择任何装备");
}

TEST_F(BulkList, TheBarClosesItselfAloneWhenTheWorkStopsEarly) {
    // The first batch takes rows 2, 3 and 4; the next takes 5 and fails at 6. The help page opened
    // in between covers the bar, so closing the current page would hit the wrong one.
    page->faultyRow = 6;
    Dismantle();
    OpenHelpPage({});
    Wait(0.1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("faulty row")));
    EXPECT_FALSE(IsShown("ProgressPage2"));
    EXPECT_TRUE(IsShown("HelpPage"));

    UIManager::CloseCurPage();
    page->faultyRow = -1;
    // Two taps bring the toggle back to its earlier state, with its handler run twice to set the
    // ticks anew.
    for (int tap = 0; tap < 2; ++tap) Tap("Scrapyard/content/context/list/top/toggle");
    Dismantle();
    // The same check for a pass that runs to its end: a page lies over the bar and must survive
    // it.
    OpenCommonGridPage("遮住", {});
    Wait(0.1);
    EXPECT_FALSE(IsShown("ProgressPage2"));
    EXPECT_TRUE(IsShown("CommonGridPage"));
}

}  // namespace
