/*
 * Packs time, datacenter, worker and sequence into one number while holding a mutex. NextId checks
 * each clock reading against two stored times: the last reading reveals a clock that went back,
 * and the time of the last identifier decides whether the sequence restarts or counts on.
 */
#include "core/identifiers/SnowflakeIdGenerator.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

#include "core/time/TimeTool.h"

namespace GameLogic {
namespace {

constexpr std::int64_t SequenceMask = (1 << SnowflakeIdGenerator::sequenceBits) - 1;
/// How long to wait for the next millisecond before taking the clock for one that only moves when told.
constexpr std::chrono::milliseconds Patience{5};

std::int64_t ReadClock() {
    return static_cast<std::int64_t>(ZelvoEngine_Chat::TimeTools::UTCUnixMilliTimestamp());
}

std::int64_t Checked(std::string_view name, std::int64_t id, std::int64_t max) {
    if (id >= 0 && id <= max) return id;
    throw std::invalid_argument(fmt::format("{} can't be greater than {} or less than 0", name, max));
}

}  // namespace

SnowflakeIdGenerator::SnowflakeIdGenerator(std::int64_t workerId, std::int64_t datacenterId)
    : workerId_(Checked("workerId", workerId, maxWorkerId)),
      datacenterId_(Checked("datacenterId", datacenterId, maxDatacenterId)) {}

std::int64_t SnowflakeIdGenerator::NextId() {
    const std::scoped_lock lock(mutex_);
    const auto now = ReadClock();
    // Compares with the last reading, because lastTimestamp_ may be ahead of a clock that merely
    // stands still.
    if (now < lastReading_) {
        throw std::runtime_error(fmt::format(
            "Clock moved backwards. Refusing to generate id for {0} milliseconds", lastReading_ - now));
    }
    lastReading_ = now;

    if (now > lastTimestamp_) {
        sequence_ = 0;
        lastTimestamp_ = now;
    } else {
        // After 4095 the mask gives 0, which means that all 4096 numbers of this millisecond are
        // used and the time must advance.
        sequence_ = (sequence_ + 1) & SequenceMask;
        if (sequence_ == 0) lastTimestamp_ = AwaitNextMillisecond();
    }

    auto id = lastTimestamp_ - twepoch;
    // Each shift makes room for the next field, so the time ends up 22 bits to the left, the
    // datacenter 17 and the worker 12.
    id = id << datacenterIdBits | datacenterId_;
    id = id << workerIdBits | workerId_;
    return id << sequenceBits | sequence_;
}

std::int64_t SnowflakeIdGenerator::AwaitNextMillisecond() {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto now = ReadClock(); now > lastTimestamp_) return lastReading_ = now;
    }
    // Moves the time on without the clock. lastReading_ stays as it was, so the next call does not
    // mistake this step for a clock going back.
    return lastTimestamp_ + 1;
}

}  // namespace GameLogic
