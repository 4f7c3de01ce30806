#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "client/phone/AdvertService.h"
#include "core/routines/SyncActionContainer.h"

/// Keeps two adverts of one unit loaded, and shows them on request. The service's callbacks only queue work,
/// so all of its state changes on the main thread.
class RewardUnit {
public:
    /// Told whether the player has earned the reward.
    using Callback = std::function<void(bool isRewarded)>;

    static constexpr std::size_t MaxCount = 2;
    /// The seconds for which a failed load pauses the unit.
    static constexpr float ErrorCD = 1;

    explicit RewardUnit(std::string id) : id_(std::move(id)) {}
    RewardUnit(const RewardUnit&) = delete;
    RewardUnit& operator=(const RewardUnit&) = delete;

    /// Once a frame: asks for an advert if one is lacking, and runs one piece of queued work.
    void Update(float deltaTime);

    /// Answers false at once if an advert is showing already, or if none is ready.
    void Play(const Callback& callback);
    bool IsPlay() const { return curPlayReward_ != nullptr; }

private:
    void TryLoadReward();
    void EndLoad(std::shared_ptr<RewardedAd> ad);
    void Show(const Callback& callback);
    void EndPlay(const Callback& callback, bool isRewarded);

    std::string id_;
    std::deque<std::shared_ptr<RewardedAd>> caches_;
    std::shared_ptr<RewardedAd> curPlayReward_;
    /// Held weakly by the service's callbacks, which may come after the unit is gone.
    std::shared_ptr<SyncActionContainer> actions_ = std::make_shared<SyncActionContainer>();
    bool isLoading_ = false;
    float errorTime_ = 0;
};
