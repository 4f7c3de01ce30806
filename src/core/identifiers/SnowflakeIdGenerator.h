#pragma once

#include <cstdint>
#include <mutex>

namespace GameLogic {

/// Makes identifiers that rise with time: 41 bits of milliseconds, 5 of datacenter, 5 of worker and 12 of
/// sequence. Any thread may ask.
class SnowflakeIdGenerator {
public:
    /// In Unix milliseconds.
    static constexpr std::int64_t twepoch = 1288834974657;
    static constexpr int workerIdBits = 5;
    static constexpr int datacenterIdBits = 5;
    static constexpr int sequenceBits = 12;
    static constexpr std::int64_t maxWorkerId = (1 << workerIdBits) - 1;
    static constexpr std::int64_t maxDatacenterId = (1 << datacenterIdBits) - 1;

    SnowflakeIdGenerator(std::int64_t workerId, std::int64_t datacenterId);

    /// Throws while the clock is behind the time of the previous call.
    std::int64_t NextId();

private:
    std::int64_t AwaitNextMillisecond();

    std::mutex mutex_;
    std::int64_t workerId_;
    std::int64_t datacenterId_;
    std::int64_t sequence_ = 0;
    std::int64_t lastReading_ = -1;
    /// The time in the last identifier. It runs ahead of `lastReading_` only when the clock stands still.
    std::int64_t lastTimestamp_ = -1;
};

}  // namespace GameLogic
