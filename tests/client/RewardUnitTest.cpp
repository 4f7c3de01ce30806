/*
 * Tests how a rewarded-advert unit loads, stores, shows and retires adverts, using a scripted
 * service and scripted adverts. The service keeps each load callback until a test answers it, and
 * an advert keeps its reward and close callbacks until a test fires them. Answers take effect in a
 * later Update, so each test must run frames between firing a callback and checking its result.
 */
#include "client/phone/RewardUnit.h"

#include <thread>

#include "support/core/CoreFixture.h"

namespace {

using testing::ElementsAre, testing::SizeIs;

struct ScriptedAd : RewardedAd {
    std::string GetResponseInfo() const override { return "scripted"; }
    bool CanShowAd() const override { return !isExpired; }
    // Keeps the callbacks instead of calling them, so the test decides when and in what order they
    // fire. Both are unset until the advert has been shown.
    void Show(std::function<void(const Reward&)> onReward, Action onClosed) override {
        reward = [onReward] { onReward({}); };
        close = std::move(onClosed);
    }
    void Destroy() override { isDestroyed = true; }

    Action reward;
    Action close;
    bool isExpired = false;
    bool isDestroyed = false;
};

struct ScriptedService : AdvertService {
    void Initialize(std::function<void(const Status&)>) override {}
    // Leaves the request open. The newest callback is at the back, and the list's size counts all
    // requests so far.
    void Load(const std::string&, OnLoaded onLoaded) override { requests.push_back(std::move(onLoaded)); }

    std::vector<OnLoaded> requests;
};

class RewardUnitTest : public CoreFixture {
protected:
    // A frame lasts a quarter of a second, so four of them make one second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) unit->Update(0.25f);
    }

    /// Answers the open request from another thread, and lets the unit take the answer.
    std::shared_ptr<ScriptedAd> Deliver() {
        // Gives the unit a frame to send its request, without which there might be no callback to
        // answer.
        Frames(1);
        const auto ad = std::make_shared<ScriptedAd>();
        // Joining at once means the answer has been handed over completely before the next frame
        // looks for it.
        std::thread(service.requests.back(), ad, "").join();
        Frames(1);
        return ad;
    }

    void Play() {
        unit->Play([this](bool isRewarded) { answers.push_back(isRewarded); });
    }

    // Declared before the unit, so it is built first and destroyed last.
    ScriptedService service;
    // Optional, so that a test can destroy the unit while a request is still open.
    std::optional<RewardUnit> unit{"unit"};
    std::vector<bool> answers;
};

TEST_F(RewardUnitTest, KeepsTwoAdvertsAndShowsTheOlderOneAlone) {
    Frames(3);
    // No advert is ready yet, so this play is answered false. Three frames have sent one request,
    // since a second is not sent while the first is open.
    Play();
    EXPECT_THAT(service.requests, SizeIs(1));
    const auto older = Deliver();
    Deliver();
    Frames(3);
    EXPECT_THAT(service.requests, SizeIs(2));

    Play();
    // The older advert is already showing, so this play is answered false and the newer one stays
    // in store. The place that became free leads to the third request.
    Play();
    Frames(1);
    EXPECT_THAT(service.requests, SizeIs(3));
    EXPECT_THAT(answers, ElementsAre(false, false));

    older->reward();
    Frames(1);
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    EXPECT_TRUE(older->isDestroyed);
}

TEST_F(RewardUnitTest, ClosingEndsThatAdvertAndNoOther) {
    const auto first = Deliver();
    const auto second = Deliver();
    Play();
    first->close();
    Frames(1);
    EXPECT_THAT(answers, ElementsAre(false));

    Play();
    // A late reward from the advert that is already closed. It must not count for the second one,
    // whose own reward then decides the answer before its close is handled.
    first->reward();
    second->reward();
    second->close();
    Frames(1);
    EXPECT_TRUE(unit->IsPlay()) << "one piece of queued work runs in a frame";
    Frames(3);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(RewardUnitTest, AnAdvertThatCannotBeShownIsDropped) {
    const auto ad = Deliver();
    ad->isExpired = true;
    Play();
    // The refusal comes within the play itself, with no frame in between.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_TRUE(ad->isDestroyed);
    EXPECT_FALSE(unit->IsPlay());
}

TEST_F(RewardUnitTest, AFailedLoadPausesLoadingForASecond) {
    Frames(1);
    service.requests.back()(nullptr, "no fill");
    // One frame takes the failure and four more make up the second. The sixth frame sends the next
    // request.
    Frames(5);
    EXPECT_THAT(service.requests, SizeIs(1));
    Frames(1);
    EXPECT_THAT(service.requests, SizeIs(2));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Rewarded ad failed to load an ad with error : no fill"));

    unit.reset();
    service.requests.back()(std::make_shared<ScriptedAd>(), "");  // A late answer finds nobody.
}

}  // namespace
