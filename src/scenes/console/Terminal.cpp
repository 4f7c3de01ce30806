#include "scenes/console/Terminal.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>

namespace {

constexpr std::array StopSignals = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE};

}  // namespace

Terminal::Terminal() {
    // Blocked signals stay pending, which is all that `IsStopRequested` needs. Later threads inherit this.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : StopSignals) sigaddset(&signals, number);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) != 0) return;
    saved_ = mode;
    mode.c_lflag &= ~(ICANON | ECHO);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    mode.c_cc[VSUSP] = _POSIX_VDISABLE;  // suspending would hand the shell a terminal in this mode
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
}

Terminal::~Terminal() {
    if (saved_) tcsetattr(STDIN_FILENO, TCSANOW, &*saved_);
}

bool Terminal::IsStopRequested() const {
    sigset_t pending;
    sigpending(&pending);
    return std::ranges::any_of(StopSignals, [&](int number) { return sigismember(&pending, number) == 1; });
}
