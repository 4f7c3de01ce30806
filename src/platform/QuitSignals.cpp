#include "platform/QuitSignals.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace Platform {
namespace {

/// Lets the signal do what it does to a process that does not hold it back, which for these is to end it.
[[noreturn]] void EndAsByDefault(int number) {
    std::signal(number, SIG_DFL);
    std::raise(number);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, number);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    _exit(128 + number);
}

/// Waits for a signal or for `stop`, whichever comes first.
void Watch(int signals, int stop) {
    pollfd waits[] = {{.fd = signals, .events = POLLIN, .revents = 0},
                      {.fd = stop, .events = POLLIN, .revents = 0}};
    while (true) {
        if (poll(waits, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (waits[1].revents != 0) return;
        // The main loop may have read it first, if it took over meanwhile.
        signalfd_siginfo arrived;
        if (read(signals, &arrived, sizeof arrived) == sizeof arrived)
            EndAsByDefault(static_cast<int>(arrived.ssi_signo));
    }
}

}  // namespace

QuitSignals::QuitSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, number);
    descriptor_ = signalfd(-1, &held, SFD_CLOEXEC | SFD_NONBLOCK);
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "cannot listen for signals");
    stop_ = eventfd(0, EFD_CLOEXEC);
    if (stop_ < 0) {
        close(descriptor_);
        throw std::system_error(errno, std::generic_category(), "cannot listen for signals");
    }
    pthread_sigmask(SIG_BLOCK, &held, &heldBefore_);
    watch_ = std::thread(Watch, descriptor_, stop_);
}

QuitSignals::~QuitSignals() {
    StopWatch();
    // Those that have arrived are answered by now, and must not strike when they are let through.
    signalfd_siginfo arrived;
    while (read(descriptor_, &arrived, sizeof arrived) > 0) continue;
    close(stop_);
    close(descriptor_);
    pthread_sigmask(SIG_SETMASK, &heldBefore_, nullptr);
}

int QuitSignals::TakeOver() const {
    StopWatch();
    return descriptor_;
}

void QuitSignals::StopWatch() const {
    if (!watch_.joinable()) return;
    const std::uint64_t one = 1;
    while (write(stop_, &one, sizeof one) < 0 && errno == EINTR) continue;
    watch_.join();
}

}  // namespace Platform
