/*
 * Supplies placeholder adverts: each load gives a new LocalAdvert at once, and showing it puts an
 * AdvertPlaceholder on the screen. That component counts down in Update, then reports the reward
 * and closes. Its button closes it early, without a reward.
 */
#include "client/phone/LocalAdvertService.h"

#include <fmt/format.h>

#include <cmath>

#include "core/assets/AssetManager.h"
#include "engine/scene/Time.h"
#include "engine/view/Controls.h"

namespace {

using OnReward = std::function<void(const RewardedAd::Reward&)>;

/// Counts the placeholder down in real time, and takes it off the screen at its end.
class AdvertPlaceholder : public Engine::Component {
public:
    AdvertPlaceholder(const Engine::Node& root, OnReward onReward, Action onClosed)
        : countdown_(root->Find("content/txtTime")->GetComponent<Engine::Text>()),
          onReward_(std::move(onReward)),
          onClosed_(std::move(onClosed)) {
        root->Find("content/btnClose")->GetComponent<Engine::Button>()->onClick.AddListener([this] {
            Close();
        });
        ShowRemaining();
    }

private:
    void Update() override {
        // Unscaled time keeps the countdown running while the game's time scale is slowed or zero.
        remaining_ -= Engine::Time::UnscaledDeltaTime();
        if (remaining_ > 0) return ShowRemaining();
        // The reward goes out before the close. RewardUnit lets the first of the two end the play,
        // so the other order would count a watched advert as unrewarded.
        onReward_({.type = "placeholder", .amount = 1});
        Close();
    }

    // Rounded up, so 2.1 seconds left reads 3 and the last part of a second reads 1, not 0.
    void ShowRemaining() { countdown_->SetText(fmt::format("{}秒后获得奖励", std::ceil(remaining_))); }

    void Close() {
        gameObject()->Destroy();
        onClosed_();
    }

    Engine::Handle<Engine::Text> countdown_;
    OnReward onReward_;
    Action onClosed_;
    float remaining_ = LocalAdvertService::AdvertSeconds;
};

class LocalAdvert final : public RewardedAd {
public:
    std::string GetResponseInfo() const override { return "local placeholder"; }
    bool CanShowAd() const override { return !isSpent_; }

    void Show(OnReward onReward, Action onClosed) override {
        isSpent_ = true;
        root_ = ZelvoGame::AssetManager::Instantiate("UI/AdvertPlaceholder.qml", nullptr);
        root_->AddComponent<AdvertPlaceholder>(root_, std::move(onReward), std::move(onClosed));
    }

    void Destroy() override {
        isSpent_ = true;
        // An advert can be destroyed without having been shown, and then has no node.
        if (root_) root_->Destroy();
    }

private:
    Engine::Node root_;
    bool isSpent_ = false;
};

}  // namespace

void LocalAdvertService::Initialize(std::function<void(const Status&)> onComplete) {
    onComplete({.overall = "Adverts are local placeholders"});
}

void LocalAdvertService::Load(const std::string&, OnLoaded onLoaded) {
    onLoaded(std::make_shared<LocalAdvert>(), {});
}
