#pragma once

#include <csignal>

namespace Platform {

/// Holds back SIGINT, SIGTERM and SIGHUP, so that the main loop can end in good order. Create it before any
/// thread, since threads inherit what is held back.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();

    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// Becomes readable when one of the signals has arrived.
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_;
    sigset_t heldBefore_;
};

}  // namespace Platform
