/*
 * Tries out adverts and text assets in a test scene. RewardAdMono uses the advert service
 * directly: a loaded advert is posted to a queue, from which Update later runs Show. RewardAdTest
 * goes through RewardAdTools instead.
 */
#include "client/phone/DevelopmentAids.h"

#include "client/phone/AdvertLog.h"
#include "client/phone/RewardAdTools.h"
#include "core/services/GameSettings.h"
#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "engine/devices/Input.h"
#include "engine/view/Screen.h"

void RewardAdMono::Start() {
    AdvertService::Current().Initialize(AdvertLog::Initialized);
}

void RewardAdMono::LoadRewardedAd() {
    if (const auto previous = std::exchange(ad_, nullptr)) previous->Destroy();
    Engine::Log::Info("Loading the rewarded ad.");

    // The service may call back on any thread, so this only logs and posts. It shares ownership of
    // the queue, so a load that ends after the component is gone still has a valid queue to post
    // to.
    const auto onLoaded = [this, queue = loaded_](std::shared_ptr<RewardedAd> ad, const std::string& error) {
        if (AdvertLog::Loaded(ad.get(), error)) queue->PostNext([this, ad] { Show(ad); });
    };
    AdvertService::Current().Load(GameSettings::Current().advertUnit, onLoaded);
}

void RewardAdMono::Show(std::shared_ptr<RewardedAd> ad) {
    ad_ = std::move(ad);
    if (ad_->CanShowAd()) ad_->Show(AdvertLog::Rewarded, [] {});
}

void RewardAdTest::Update() {
    constexpr float Side = 300;
    constexpr int FontSize = 40;
    Engine::Screen::Current().labels.push_back({.size = {Side, Side},
                                                .fontSize = FontSize,
                                                .color = Engine::Color::White(),
                                                .text = "PlayRewardAd"});

    const auto pointer = Engine::Input::MousePosition();
    // Pointer y grows upwards, so the top edge is at Height: with a height of 1080, the button
    // covers x up to 300 and y from 780.
    const bool isOver = pointer.x <= Side && pointer.y >= Engine::Screen::Height - Side;
    if (!isOver || !Engine::Input::GetMouseButtonDown(0)) return;
    RewardAdTools::PlayRewardAd(0, [](bool isRewarded) {
        Engine::Log::Info(std::string("播放激励广告:") + (isRewarded ? "True" : "False"));
    });
}

void ResTest::Start() {
    for (const std::string name : {"test.json", "test"}) {
        const auto asset = Engine::Resources::Load<Engine::TextAsset>(name);
        Engine::Log::Info(name + ":" + (asset ? asset->text : ""));
    }
}
