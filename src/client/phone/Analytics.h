#pragma once

#include <functional>
#include <string>

#include "engine/Service.h"
#include "engine/scene/Component.h"

/// An outside analytics service.
class AnalyticsService : public Engine::Service<AnalyticsService> {
public:
    using OnChecked = std::function<void(bool isAvailable, const std::string& status)>;

    virtual ~AnalyticsService() = default;

    /// May call back on any thread, but not once the service is gone.
    virtual void CheckDependencies(OnChecked onChecked) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
};

/// Switches the analytics service on when the scene starts.
class AnalyticsStarter : public Engine::Component {
    void Start() override;
};
