#include "platform/QuitSignals.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <system_error>

#include "engine/Log.h"
#include "platform/GameTurn.h"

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

/// Whether the process was started with the signal ignored.
bool IsIgnored(int number) {
    struct sigaction current {};
    return sigaction(number, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
           current.sa_handler == SIG_IGN;
}

/// How often the bounded exit looks whether the main thread has left the game's code or ended its save.
constexpr std::chrono::milliseconds LookAgain{1};

void Tell(int event) {
    const std::uint64_t one = 1;
    while (write(event, &one, sizeof one) < 0 && errno == EINTR) continue;
}

}  // namespace

QuitSignals::QuitSignals(Ending testEnding) : testEnding_(std::move(testEnding)) {
    sigset_t held;
    sigemptyset(&held);
    // An ignored one, held back, would wait in the queue all the same, and be answered.
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        if (!IsIgnored(number)) sigaddset(&held, number);
    }
    descriptor_ = signalfd(-1, &held, SFD_CLOEXEC | SFD_NONBLOCK);
    stop_ = eventfd(0, EFD_CLOEXEC);
    taken_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (descriptor_ < 0 || stop_ < 0 || taken_ < 0) {
        const int error = errno;
        for (const int opened : {descriptor_, stop_, taken_}) {
            if (opened >= 0) close(opened);
        }
        throw std::system_error(error, std::generic_category(), "cannot listen for signals");
    }
    pthread_sigmask(SIG_BLOCK, &held, &heldBefore_);
    watch_ = std::thread(&QuitSignals::Watch, this);
}

QuitSignals::~QuitSignals() {
    Tell(stop_);
    watch_.join();
    // Those that came after the watch are dropped: the exit that they ask for is under way, and they must not
    // strike when they are let through.
    signalfd_siginfo arrived;
    while (read(descriptor_, &arrived, sizeof arrived) > 0) continue;
    close(taken_);
    close(stop_);
    close(descriptor_);
    pthread_sigmask(SIG_SETMASK, &heldBefore_, nullptr);
}

int QuitSignals::TakeOver() {
    isTakenOver_ = true;
    return taken_;
}

void QuitSignals::SetLastSave(Action lastSave) {
    const std::lock_guard turn(GameTurn());
    lastSave_ = std::move(lastSave);
}

void QuitSignals::MakeLastSave() {
    const std::lock_guard turn(GameTurn());
    MakeLastSaveInTurn();
}

void QuitSignals::MakeLastSaveAsTheProcessEnds(int status) {
    // Nothing but this save and what runs at the end stands between the caller and the end, and neither may
    // outlast the bound.
    if (!testEnding_) {
        std::thread([status, deadline = Clock::now() + ExitBound] {
            std::this_thread::sleep_until(deadline);
            _exit(status);
        }).detach();
    }
    MakeLastSave();
}

void QuitSignals::Test_Send(int number) {
    pthread_kill(watch_.native_handle(), number);
}

void QuitSignals::MakeLastSaveInTurn() {
    auto notBegun = Progress::NotBegun;
    if (!progress_.compare_exchange_strong(notBegun, Progress::BeingMade)) return;
    if (lastSave_) Engine::Log::Guard(lastSave_);
    madeAt_ = Clock::now();
    progress_ = Progress::Made;
}

/// Waits for the signals and for `stop_`. Before the take-over a signal ends the process; after it, the first
/// one is handed to the loop, and the grace and the bound run from then.
void QuitSignals::Watch() {
    pollfd waits[] = {{.fd = descriptor_, .events = POLLIN, .revents = 0},
                      {.fd = stop_, .events = POLLIN, .revents = 0}};
    int first = 0;
    // Asks for the end as soon as the last save is made.
    int second = 0;
    Clock::time_point graceEnd;
    Clock::time_point deadline;
    while (true) {
        int timeout = -1;
        if (first != 0) {
            const int number = second != 0 ? second : first;
            const auto progress = progress_.load();
            const auto now = Clock::now();
            // A disk that never answers leaves the main thread behind here, as does a frame that never ends.
            if (now >= deadline) return End(number);
            // Once the loop has made the last save, nothing is lost by ending: what is left of the exit, such
            // as windows that hang on a display that has frozen, has a grace of its own, or none after a
            // second signal, and never goes past the bound. A save made as the loop returned, before the
            // first signal, may leave less of that grace, or none.
            const auto endAfterTheSave = std::min(madeAt_.load() + SaveGrace, deadline);
            if (progress == Progress::Made && (second != 0 || now >= endAfterTheSave)) return End(number);
            const bool isToMakeIt = progress == Progress::NotBegun && (second != 0 || now >= graceEnd);
            // Taken by polling, not by a timed wait, which the thread checker of this compiler does not see.
            if (isToMakeIt && GameTurn().try_lock()) return MakeLastSaveAndEnd(number, deadline);
            // Otherwise it waits for the end of a grace, or looks again soon while a save is due or under
            // way.
            const auto until = isToMakeIt || second != 0 || progress == Progress::BeingMade ? now + LookAgain
                               : progress == Progress::Made                                 ? endAfterTheSave
                                                                                            : graceEnd;
            timeout = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(until - now).count());
        }
        const int ready = poll(waits, 2, timeout);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (waits[1].revents != 0) {
            // The owner's end does not call off an end that a second signal has asked for.
            if (second == 0) return;
            waits[1].fd = -1;
        }
        if (waits[0].revents == 0) continue;
        signalfd_siginfo arrived;
        if (read(descriptor_, &arrived, sizeof arrived) != sizeof arrived) continue;
        const auto number = static_cast<int>(arrived.ssi_signo);
        if (!isTakenOver_) EndAsByDefault(number);
        if (first == 0) {
            first = number;
            graceEnd = Clock::now() + SaveGrace;
            deadline = Clock::now() + ExitBound;
            Tell(taken_);
        } else if (second == 0) {
            second = number;
        }
    }
}

void QuitSignals::MakeLastSaveAndEnd(int number, Clock::time_point deadline) {
    // Made here, the save has until the bound too: a disk that never answers must not hold the exit.
    if (!testEnding_) {
        std::thread([number, deadline] {
            std::this_thread::sleep_until(deadline);
            EndAsByDefault(number);
        }).detach();
    }
    MakeLastSaveInTurn();
    GameTurn().unlock();
    End(number);
}

void QuitSignals::End(int number) {
    if (!testEnding_) EndAsByDefault(number);
    testEnding_(number);
}

}  // namespace Platform
