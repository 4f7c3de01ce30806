#pragma once

#include <cstdint>

/// A loopback port that refuses links until the test starts a server on it. No other program is given it.
class ReservedPort {
public:
    ReservedPort();
    ~ReservedPort();
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;

    std::int32_t Number() const { return number_; }

private:
    int socket_;
    std::int32_t number_ = 0;
};
