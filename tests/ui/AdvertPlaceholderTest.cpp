/*
 * Plays the placeholder advert and closes it during its countdown, which must hide it and report
 * that no reward was earned.
 */
#include "client/phone/LocalAdvertService.h"
#include "client/phone/RewardAdTools.h"
#include "support/platform/StageFixture.h"

namespace {

using AdvertPlaceholderTest = StageFixture;

TEST_F(AdvertPlaceholderTest, ItCountsDownAndCanBeClosed) {
    Start<LocalAdvertService>();
    Engine::GameObject::Create("Phone")->AddComponent<RewardAdTools>();
    Wait(0.1);

    // Empty until the callback runs, so the last check tells a refusal from no answer at all.
    std::optional<bool> answer;
    RewardAdTools::PlayRewardAd(0, [&](bool isRewarded) { answer = isRewarded; });
    EXPECT_EQ(Text("AdvertPlaceholder/content/txtTime"), "3秒后获得奖励");
    Shot("advert");

    Tap("AdvertPlaceholder/content/btnClose");
    EXPECT_FALSE(IsShown("AdvertPlaceholder"));
    EXPECT_EQ(answer, false);
}

}  // namespace
