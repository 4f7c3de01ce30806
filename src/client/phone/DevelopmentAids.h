#pragma once

#include <memory>

#include "client/phone/AdvertService.h"
#include "core/routines/SyncActionContainer.h"
#include "engine/scene/Component.h"

// Components for trying things out in a test scene. The game never creates them.

/// Loads one advert straight from the service and shows it.
class RewardAdMono : public Engine::Component {
public:
    /// Destroys the advert before it.
    void LoadRewardedAd();

private:
    void Start() override;
    void Update() override { loaded_->Update(); }
    void Show(std::shared_ptr<RewardedAd> ad);

    std::shared_ptr<RewardedAd> ad_;
    std::shared_ptr<SyncActionContainer> loaded_ = std::make_shared<SyncActionContainer>();
};

/// A debug button in the top left corner that plays an advert as the mall does, and logs the result.
class RewardAdTest : public Engine::Component {
    void Update() override;
};

/// Logs the text assets "test.json" and "test", to show how names are resolved.
class ResTest : public Engine::Component {
    void Start() override;
};

namespace ZelvoGame {

/// Marks the object that holds a game master's tools.
class GM : public Engine::Component {};

}  // namespace ZelvoGame
