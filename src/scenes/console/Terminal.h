#pragma once

#include <termios.h>

#include <optional>

/// Makes the terminal on standard input deliver keys at once and without echo, and puts it back at the end.
/// Meanwhile the signals that would kill the program only ask it to stop, so that this end is reached.
class Terminal {
public:
    /// Leaves an input that is no terminal as it is.
    Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

    bool IsStopRequested() const;

private:
    std::optional<termios> saved_;
};
