/*
 * Checks the analytics service's dependencies at scene start, then enables collection and logs the
 * outcome.
 */
#include "client/phone/Analytics.h"

#include "engine/Log.h"

void AnalyticsStarter::Start() {
    auto& service = AnalyticsService::Current();
    service.CheckDependencies([&service](bool isAvailable, const std::string& status) {
        // Runs whatever the check reports; isAvailable only selects the log line.
        service.SetCollectionEnabled(true);
        if (isAvailable) {
            Engine::Log::Info("App 初始化成功");
        } else {
            Engine::Log::Error("The analytics service is not available: " + status);
        }
    });
}
