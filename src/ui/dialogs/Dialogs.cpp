/*
 * Turns plain arguments into each dialog's argument struct and picks the `UIManager` call that
 * opens it. `RunWithProgress` also does work of its own: it runs steps as a coroutine while a
 * `ProgressScope` holds the bar open and passes it the finished share through a shared signal.
 */
#include "ui/dialogs/Dialogs.h"

#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"
#include "ui/battle/BattlePage.h"
#include "ui/dialogs/CommonConfirmPage.h"
#include "ui/dialogs/CommonGridPage.h"
#include "ui/dialogs/CommonListPage.h"
#include "ui/dialogs/CommonNumPage.h"
#include "ui/dialogs/HelpPage.h"
#include "ui/dialogs/NetLoadingPage.h"
#include "ui/dialogs/ProgressPage.h"
#include "ui/dialogs/RewardInfoPage.h"
#include "ui/framework/UIManager.h"

namespace {

constexpr std::size_t StepsPerFrame = 3;

/// Keeps a driven progress bar open for as long as it lives.
class ProgressScope {
public:
    // The page gets the same signal as `arg_`, because copies of the argument share the pointer.
    // That is how later reports reach it.
    explicit ProgressScope(std::string title) : arg_{std::move(title)} {
        UIManager::OpenTipPage2<ProgressPage2>(arg_);
    }
    // A copy's destructor would fill and close the bar while the first scope was still at work.
    ProgressScope(const ProgressScope&) = delete;
    // Reporting 1 makes `ProgressPage2` close itself, so the bar also goes when a step throws or
    // the coroutine is destroyed midway. The report is guarded because an exception that leaves a
    // destructor ends the program.
    ~ProgressScope() {
        Engine::Log::Guard([this] { Report(1); });
    }

    void Report(float fraction) const { arg_.change->Invoke(fraction); }

private:
    ProgressPage2OpenArg arg_;
};

}  // namespace

void OpenRewardPage(std::vector<PB_REWARD> rewards) {
    UIManager::OpenTipPage<RewardInfoPage>(std::move(rewards));
}

// The parentheses matter: braces would build a vector of two iterators instead of copying the
// rewards.
void OpenRewardPage(const google::protobuf::RepeatedPtrField<PB_REWARD>& rewards) {
    OpenRewardPage(std::vector(rewards.begin(), rewards.end()));
}

void OpenHelpPage(std::vector<HelpEntry> arg) {
    UIManager::OpenTipPage<HelpPage>(std::move(arg));
}

// The values are matched to the struct by position, so its first four fields must keep their
// order. The labels and `isNotice` keep their defaults.
void OpenCommonConfirmPage(std::string title, std::string content, std::function<void(bool)> confirm,
                           bool isBgClose) {
    UIManager::OpenTipPage<CommonConfirmPage>(
        {std::move(title), std::move(content), std::move(confirm), isBgClose});
}

void OpenCommonChoicePage(std::string title, std::string content, std::pair<std::string, std::string> labels,
                          std::function<void(bool)> choose) {
    UIManager::OpenTipPage<CommonConfirmPage>({.title = std::move(title),
                                               .content = std::move(content),
                                               .confirm = std::move(choose),
                                               .isBgClose = false,
                                               .confirmLabel = std::move(labels.first),
                                               .cancelLabel = std::move(labels.second)});
}

// An empty `then` must stay an empty `confirm`. A wrapper around it would count as set, pass the
// page's check and then call an empty action.
void OpenCommonNoticePage(std::string title, std::string content, Action then) {
    auto confirm = then ? std::function<void(bool)>([then = std::move(then)](bool) { then(); })
                        : std::function<void(bool)>();
    UIManager::OpenTipPage<CommonConfirmPage>({.title = std::move(title),
                                               .content = std::move(content),
                                               .confirm = std::move(confirm),
                                               .isBgClose = false,
                                               .isNotice = true});
}

// `getDes` must be set, since the page calls it for both ends of the range while opening.
void OpenCommonNumPage(std::string title, std::function<std::vector<std::string>(int)> getDes,
                       std::function<void(int)> confirm, int minNum, int maxNum) {
    UIManager::OpenTipPage<CommonNumPage>(
        {std::move(title), minNum, maxNum, std::move(getDes), std::move(confirm)});
}

void OpenProgressPage(std::string title, float time, Action callback) {
    UIManager::OpenTipPage<ProgressPage>({std::move(title), time, std::move(callback)});
}

void OpenCommonGridPage(std::string title, std::vector<PageOption> options, Node hubButton) {
    UIManager::OpenPage<CommonGridPage>({std::move(title), std::move(options), std::move(hubButton)});
}

void OpenBattlePage(PB_BATTLE_RECORD record, Action customOverAction) {
    UIManager::SetConstPage<BattlePage>({std::move(record), std::move(customOverAction)});
}

void OpenCommonConfirmPage2(std::string title, std::string content, std::function<void(bool)> confirm,
                            bool isBgClose) {
    UIManager::OpenTipPage2<CommonConfirmPage>(
        {std::move(title), std::move(content), std::move(confirm), isBgClose});
}

// The struct holds the callback before the title, the reverse of the parameters here.
void OpenCommonListPage(std::string title, std::function<void(const Node&)> listRender) {
    UIManager::OpenTipPage2<CommonListPage>({std::move(listRender), std::move(title)});
}

void OpenCommonTabListPage(std::function<void(const Node&, const Node&, const Node&)> callback) {
    UIManager::OpenTipPage2<CommonTabListPage>(std::move(callback));
}

void OpenNetLoadingPage(std::string title, float timeout, Action outAction) {
    UIManager::OpenTipPage2<NetLoadingPage>({std::move(title), timeout, std::move(outAction)});
}

// The parameters are taken by value so that they live in the coroutine across its waits. With no
// steps the loop is skipped, nothing is divided by zero, and the scope closes the bar at once.
Routine RunWithProgress(std::string title, std::vector<Action> steps) {
    const ProgressScope progress(std::move(title));
    for (std::size_t done = 1; done <= steps.size(); ++done) {
        steps[done - 1]();
        // Of 7 steps, the third reports 3/7 and the last exactly 1, which already closes the bar.
        // The scope's own report of 1 then finds no listener.
        progress.Report(static_cast<float>(done) / static_cast<float>(steps.size()));
        // Gives the screen a frame to draw the bar; 7 steps pause after the third and the sixth.
        if (done % StepsPerFrame == 0) co_await Engine::NextFrame();
    }
}
