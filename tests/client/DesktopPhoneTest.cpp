/*
 * Plays placeholder adverts on the desktop and checks the answers their callbacks give, then
 * checks the log lines that stand in for group joining and analytics. Play collects each answer in
 * a list, and Placeholder finds the open advert among the scene's roots. Time passes through Wait,
 * so the order of plays and waits decides which answer arrives.
 */
#include "client/phone/DevelopmentAids.h"
#include "client/phone/GameReport.h"
#include "client/phone/JavaManager.h"
#include "client/phone/RewardAdTools.h"
#include "core/services/GameSettings.h"
#include "engine/view/Controls.h"
#include "support/client/ClientFixture.h"
#include "support/core/FakeTemplate.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsSupersetOf, testing::Not;

class DesktopPhoneTest : public ClientFixture {
protected:
    // Appends each answer, so a test can check both the order of the answers and that no play is
    // answered twice.
    void Play() {
        RewardAdTools::PlayRewardAd(0, [this](bool isRewarded) { answers.push_back(isRewarded); });
    }

    // Looks at the newest root alone and needs at least one root to exist. A root created after
    // the advert would hide it and give null.
    static Engine::Node Placeholder() {
        const auto newest = Engine::Scene::Roots().back();
        return newest->Name() == "AdvertPlaceholder" ? newest : nullptr;
    }

    std::vector<bool> answers;
};

TEST_F(DesktopPhoneTest, ThePlaceholderRewardsAfterThreeRealSecondsUnlessItIsClosed) {
    Wait(0.1);
    Play();
    // After 1.5 of 3 seconds, 1.5 remain, and the label rounds them up to 2.
    Wait(1.5);
    EXPECT_EQ(Placeholder()->Find("content/txtTime")->GetComponent<Engine::Text>()->GetText(),
              "2秒后获得奖励");
    dynamic_cast<FakeView&>(Placeholder()->Find("content/btnClose")->view()).Emit("clicked");
    // Runs well past the third second, to show that a closed advert does not pay out later.
    Wait(5);
    EXPECT_THAT(answers, ElementsAre(false));

    // At double speed 2.9 real seconds are 5.8 scaled ones, so a countdown in scaled time would
    // already have closed the placeholder.
    Engine::Time::SetTimeScale(2);
    Play();
    Wait(2.9);
    EXPECT_TRUE(Placeholder());
    Wait(0.2);
    EXPECT_FALSE(Placeholder());
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(DesktopPhoneTest, APlaceholderThatCannotOpenAnswersFalseAndBlocksNothing) {
    Wait(0.1);
    std::filesystem::remove(environment.assetFolder / "UI/AdvertPlaceholder.qml");
    Play();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(log.TakeErrors(), Contains("资源加载失败:UI/AdvertPlaceholder.qml"));

    // An empty template is enough to open. The second play works only if the failed one left no
    // advert marked as running.
    WriteAsset("UI/AdvertPlaceholder.qml", "");
    Play();
    EXPECT_TRUE(Placeholder());
}

TEST_F(DesktopPhoneTest, TheGroupJoinIsLoggedWithoutItsKey) {
    // Empties the log first, so that the single matcher below sees nothing but the join's own
    // line.
    log.TakeInfos();
    JavaManager::joinQQGroup();
    EXPECT_THAT(log.TakeInfos(), ElementsAre(Not(HasSubstr(GameSettings::Current().chatGroupKey))));
}

TEST_F(DesktopPhoneTest, AnalyticsOnlyLog) {
    RunFrame();
    GameReport::Battle();
    EXPECT_THAT(log.TakeInfos(), IsSupersetOf({"App 初始化成功", "Battle_1"}));
    // Each call raises the named counter by one and returns it, so this one gives 1 and the next
    // gives 2.
    GameReport::GetAddInt("Battles");
    EXPECT_EQ(GameReport::GetAddInt("Battles"), 2);
}

TEST_F(DesktopPhoneTest, TheDevelopmentAidsPlayAdverts) {
    const auto bench = Engine::GameObject::Create("bench");
    bench->AddComponent<RewardAdTest>();
    bench->AddComponent<RewardAdMono>()->LoadRewardedAd();
    Wait(3.2);
    EXPECT_THAT(log.TakeInfos(), Contains("Rewarded ad rewarded the user. Type: placeholder, amount: 1."));

    Engine::Input::Current().MovePointer({10, Engine::Screen::Height - 10});
    Engine::Input::Current().PressButton(0);
    // Covers the three seconds of a second advert, started by the press.
    Wait(3.2);
    EXPECT_THAT(log.TakeInfos(), Contains("播放激励广告:True"));
}

}  // namespace
