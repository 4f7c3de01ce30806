#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Action.h"
#include "engine/Service.h"

/// An advert that is loaded and can be shown once.
class RewardedAd {
public:
    struct Reward {
        std::string type;
        double amount = 0;
    };

    virtual ~RewardedAd() = default;

    virtual std::string GetResponseInfo() const = 0;
    virtual bool CanShowAd() const = 0;
    /// `onReward` runs if the player watches to the end, and `onClosed` last of all in either case.
    virtual void Show(std::function<void(const Reward&)> onReward, Action onClosed) = 0;
    virtual void Destroy() = 0;
};

/// A source of rewarded adverts. It and its adverts may call back on any thread.
class AdvertService : public Engine::Service<AdvertService> {
public:
    struct Status {
        /// The name and the state of each network that supplies adverts.
        std::vector<std::pair<std::string, std::string>> adapters;
        std::string overall;
    };

    /// The advert is null if there is an error.
    using OnLoaded = std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)>;

    virtual ~AdvertService() = default;

    virtual void Initialize(std::function<void(const Status&)> onComplete) = 0;
    virtual void Load(const std::string& adUnitId, OnLoaded onLoaded) = 0;
};
