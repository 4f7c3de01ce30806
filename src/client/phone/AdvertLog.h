#pragma once

#include <string>

#include "client/phone/AdvertService.h"

/// The log lines for what the advert service reports. Safe on any thread.
namespace AdvertLog {

void Initialized(const AdvertService::Status& status);
/// Returns whether the load has succeeded.
bool Loaded(const RewardedAd* ad, const std::string& error);
void Rewarded(const RewardedAd::Reward& reward);

}  // namespace AdvertLog
