#pragma once

#include "client/phone/Analytics.h"
#include "client/phone/JavaManager.h"
#include "client/phone/LocalAdvertService.h"

/// The desktop's stand-ins for a phone's services. None of them reaches beyond this machine.
class DesktopPhone {
    /// There is no chat program to open, so the log line of the request is all that happens.
    struct NoChatGroup final : ChatGroupService {
        void Join(const std::string&) override {}
    };

    struct NoAnalytics final : AnalyticsService {
        void CheckDependencies(OnChecked onChecked) override { onChecked(true, {}); }
        void SetCollectionEnabled(bool) override {}
    };

    NoChatGroup chatGroup_;
    NoAnalytics analytics_;
    LocalAdvertService adverts_;
};
