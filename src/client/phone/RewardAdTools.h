#pragma once

#include <atomic>
#include <memory>

#include "client/phone/RewardUnit.h"
#include "core/services/MonoSingleton.h"

/// Starts the advert service and keeps the game's one advert unit going.
class RewardAdTools : public MonoSingleton<RewardAdTools> {
public:
    RewardAdTools();

    /// Every `rewardAdType` gets the same advert.
    static void PlayRewardAd(int rewardAdType, const RewardUnit::Callback& callback);

private:
    void Start() override;
    void Update() override;

    RewardUnit rewardUnit_;
    /// Set from a thread of the service.
    std::shared_ptr<std::atomic<bool>> isInit_ = std::make_shared<std::atomic<bool>>(false);
};
