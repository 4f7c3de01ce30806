#include "platform/QuitSignals.h"

#include <sys/signalfd.h>
#include <unistd.h>
#include <cerrno>
#include <system_error>

namespace Platform {

QuitSignals::QuitSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, number);
    descriptor_ = signalfd(-1, &held, SFD_CLOEXEC | SFD_NONBLOCK);
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "cannot listen for signals");
    pthread_sigmask(SIG_BLOCK, &held, &heldBefore_);
}

QuitSignals::~QuitSignals() {
    // Those that have arrived are answered by now, and must not strike when they are let through.
    signalfd_siginfo arrived;
    while (read(descriptor_, &arrived, sizeof arrived) > 0) continue;
    close(descriptor_);
    pthread_sigmask(SIG_SETMASK, &heldBefore_, nullptr);
}

}  // namespace Platform
