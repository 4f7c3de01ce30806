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

void QuitSignals::Test_Send(int number) {
    pthread_kill(watch_.native_handle(), number);
}

void QuitSignals::MakeLastSaveInTurn() {
    auto notBegun = Progress::NotBegun;
    if (!progress_.compare_exchange_strong(notBegun, Progress::BeingMade)) return;
    if (lastSave_) Engine::Log::Guard(lastSave_);
    progress_ = Progress::Made;
}

/// Waits for the signals and for `stop_`. Before the take-over a signal ends the process; after it, the first
/// one is handed to the loop, and the bound runs from then.
void QuitSignals::Watch() {
    pollfd waits[] = {{.fd = descriptor_, .events = POLLIN, .revents = 0},
                      {.fd = stop_, .events = POLLIN, .revents = 0}};
    int first = 0;
    Clock::time_point deadline;
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        const int ready = poll(waits, 2, first == 0 ? -1 : static_cast<int>(std::max<long long>(left, 0)));
        if (ready < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (waits[1].revents != 0) return;
        if (ready == 0) return EndAfterTheLastSave(first, deadline);
        signalfd_siginfo arrived;
        if (read(descriptor_, &arrived, sizeof arrived) != sizeof arrived) continue;
        const auto number = static_cast<int>(arrived.ssi_signo);
        if (!isTakenOver_) EndAsByDefault(number);
        if (first != 0) return EndAfterTheLastSave(number, deadline);
        first = number;
        deadline = Clock::now() + ExitBound;
        Tell(taken_);
    }
}

void QuitSignals::EndAfterTheLastSave(int number, Clock::time_point deadline) {
    // The main thread may be in a frame that never ends; then the save that the frames keep is the last one.
    const auto turnDeadline = std::max(deadline, Clock::now() + TurnWait);
    while (true) {
        const auto progress = progress_.load();
        const auto now = Clock::now();
        if (progress == Progress::Made) break;
        if (progress == Progress::BeingMade) {
            // On a disk that never answers, the main thread is left behind at the bound.
            if (now >= deadline) break;
        } else if (GameTurn().try_lock()) {
            // Taken by polling, not by a timed wait, which the thread checker of this compiler does not see.
            // Made here, the save has until the bound too: a disk that never answers must not hold the exit.
            if (!testEnding_) {
                std::thread([number, until = std::max(deadline, now + TurnWait)] {
                    std::this_thread::sleep_until(until);
                    EndAsByDefault(number);
                }).detach();
            }
            MakeLastSaveInTurn();
            GameTurn().unlock();
            break;
        } else if (now >= turnDeadline) {
            break;
        }
        std::this_thread::sleep_for(LookAgain);
    }
    if (!testEnding_) EndAsByDefault(number);
    testEnding_(number);
}

}  // namespace Platform
