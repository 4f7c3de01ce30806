#pragma once

#include <csignal>
#include <thread>

namespace Platform {

/// Holds back SIGINT, SIGTERM and SIGHUP, so that the main loop can end in good order. Until a loop takes
/// them over, one of them ends the process at once, as it would if it were not held back: a start that
/// waits on something must not outlast a request to quit. Create it before any thread, since threads
/// inherit what is held back.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();

    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// For a loop that answers the signals itself: from now on they no longer end the process at once.
    /// Returns a descriptor that becomes readable when one of them has arrived.
    int TakeOver() const;

private:
    void StopWatch() const;

    int descriptor_;
    sigset_t heldBefore_;
    /// Tells the watch to end.
    int stop_;
    /// Ends the process on a signal until a loop takes over. Stopping it is no change that callers see.
    mutable std::thread watch_;
};

}  // namespace Platform
