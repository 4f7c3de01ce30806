#pragma once

#include <array>
#include <csignal>

/// Answers the quit signals as by default while it lives, and then as before, so that a test of the exit does
/// not depend on what the test program was started with: as a script's background job it starts with SIGINT
/// ignored, which the exit rightly leaves alone. Make it before the `QuitSignals` of the test.
class DefaultQuitSignals {
public:
    DefaultQuitSignals() {
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        sigemptyset(&byDefault.sa_mask);
        for (std::size_t i = 0; i < Numbers.size(); ++i) sigaction(Numbers[i], &byDefault, &before_[i]);
    }
    ~DefaultQuitSignals() {
        for (std::size_t i = 0; i < Numbers.size(); ++i) sigaction(Numbers[i], &before_[i], nullptr);
    }

    DefaultQuitSignals(const DefaultQuitSignals&) = delete;
    DefaultQuitSignals& operator=(const DefaultQuitSignals&) = delete;

private:
    static constexpr std::array Numbers = {SIGINT, SIGTERM, SIGHUP};

    std::array<struct sigaction, Numbers.size()> before_{};
};
