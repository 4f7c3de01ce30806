/*
 * Turns the advert service's reports into log lines, and decides for its callers whether a load
 * succeeded.
 */
#include "client/phone/AdvertLog.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace AdvertLog {

using Engine::Log::Info;

void Initialized(const AdvertService::Status& status) {
    for (const auto& [name, state] : status.adapters) Info(fmt::format("{0} {1}", name, state));
    Info(status.overall);
}

bool Loaded(const RewardedAd* ad, const std::string& error) {
    // Either sign of failure is enough: a null advert or an error text. The null test also guards
    // the GetResponseInfo call below.
    if (!ad || !error.empty()) {
        Engine::Log::Error("Rewarded ad failed to load an ad with error : " + error);
        return false;
    }
    Info("Rewarded ad loaded with response : " + ad->GetResponseInfo());
    return true;
}

void Rewarded(const RewardedAd::Reward& reward) {
    Info(fmt::format("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type, reward.amount));
}

}  // namespace AdvertLog
