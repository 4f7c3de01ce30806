/*
 * Keeps a small stock of loaded adverts and plays one at a time. Update starts loads and runs
 * queued actions, Play takes the oldest advert, and EndPlay destroys it and tells the caller. The
 * service's callbacks change this state only through the queue.
 */
#include "client/phone/RewardUnit.h"

#include "client/phone/AdvertLog.h"
#include "engine/Log.h"

namespace {

void PostAction(const std::weak_ptr<SyncActionContainer>& queue, Action action) {
    if (const auto actions = queue.lock()) actions->PostNext(std::move(action));
}

}  // namespace

void RewardUnit::Update(float deltaTime) {
    // The pause holds back queued actions as well as new loads.
    if (errorTime_ > 0) {
        errorTime_ -= deltaTime;
        return;
    }
    if (caches_.size() < MaxCount) TryLoadReward();
    actions_->RunOne();
}

void RewardUnit::Play(const Callback& callback) {
    if (IsPlay() || caches_.empty()) return callback(false);
    curPlayReward_ = caches_.front();
    caches_.pop_front();

    const bool isShown = curPlayReward_->CanShowAd() && Engine::Log::Guard([&] { Show(callback); });
    if (!isShown) EndPlay(callback, false);
}

void RewardUnit::TryLoadReward() {
    // Sets the flag and tests its old value in one step. It stays set until EndLoad runs from the
    // queue, so loads do not overlap.
    if (std::exchange(isLoading_, true)) return;
    const auto onLoaded = [this, queue = std::weak_ptr(actions_)](std::shared_ptr<RewardedAd> ad,
                                                                  const std::string& error) {
        if (!AdvertLog::Loaded(ad.get(), error)) ad = nullptr;
        PostAction(queue, [this, ad] { EndLoad(ad); });
    };
    AdvertService::Current().Load(id_, onLoaded);
}

void RewardUnit::EndLoad(std::shared_ptr<RewardedAd> ad) {
    isLoading_ = false;
    if (ad) {
        caches_.push_back(std::move(ad));
    } else {
        errorTime_ = ErrorCD;
    }
}

void RewardUnit::Show(const Callback& callback) {
    // The reward or the close ends the play, whichever comes first; the other then finds it over.
    const auto postEnd = [this, callback, queue = std::weak_ptr(actions_),
                          shown = std::weak_ptr(curPlayReward_)](bool isRewarded) {
        PostAction(queue, [=, this] {
            // Compares the advert as well, so a late callback from an earlier advert cannot end
            // the play of the next.
            if (IsPlay() && curPlayReward_ == shown.lock()) EndPlay(callback, isRewarded);
        });
    };
    const auto onReward = [postEnd](const RewardedAd::Reward& reward) {
        AdvertLog::Rewarded(reward);
        postEnd(true);
    };
    curPlayReward_->Show(onReward, [postEnd] { postEnd(false); });
}

void RewardUnit::EndPlay(const Callback& callback, bool isRewarded) {
    // The member is cleared before the callback runs, so the callback can start another play.
    Engine::Log::Guard([ad = std::exchange(curPlayReward_, nullptr)] { ad->Destroy(); });
    callback(isRewarded);
}
