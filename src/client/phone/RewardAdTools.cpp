/*
 * Starts the advert service and, once it reports back, drives the game's single advert unit every
 * frame.
 */
#include "client/phone/RewardAdTools.h"

#include "client/phone/AdvertLog.h"
#include "core/services/GameSettings.h"
#include "engine/scene/Time.h"

RewardAdTools::RewardAdTools() : rewardUnit_(GameSettings::Current().advertUnit) {}

void RewardAdTools::PlayRewardAd(int, const RewardUnit::Callback& callback) {
    I()->rewardUnit_.Play(callback);
}

void RewardAdTools::Start() {
    // The callback shares ownership of the flag, so it can still write it after this component is
    // gone.
    AdvertService::Current().Initialize([isInit = isInit_](const AdvertService::Status& status) {
        AdvertLog::Initialized(status);
        *isInit = true;
    });
}

void RewardAdTools::Update() {
    // Until then nothing is loaded, so Play finds no advert and answers false.
    if (*isInit_) rewardUnit_.Update(Engine::Time::DeltaTime());
}
