#pragma once

#include "ui/framework/BasePage.h"

struct NetLoadingPageArg {
    std::string title;
    /// In seconds.
    float timeout = 0;
    Action outAction{};
};

/// Holds the screen until the online server replies or the time is up.
class NetLoadingPage : public OpenArgPage<NetLoadingPageArg> {
public:
    /// Closes the current page if it is one of these. Every online reply asks for this first.
    static void CloseIfCurrent();

private:
    void OnOpen(NetLoadingPageArg arg) override;
    void Update() override;

    NetLoadingPageArg arg_;
    float curTime_ = 0;
};
