/*
 * Counts up under a mutex and, for a non-empty key, writes every new count to PlayerPrefs, where
 * the next generator constructed with that key picks it up.
 */
#include "core/identifiers/UidGen.h"

#include "engine/files/PlayerPrefs.h"

namespace GameLogic {
namespace {

constexpr std::int32_t InitialCount = 1000;

}  // namespace

UidGen::UidGen(std::string key)
    : key_(std::move(key)),
      counter_(key_.empty() ? InitialCount : Engine::PlayerPrefs::GetInt(key_, InitialCount)) {}

std::uint64_t UidGen::Get() {
    const std::scoped_lock lock(mutex_);
    ++counter_;
    if (!key_.empty()) Engine::PlayerPrefs::SetInt(key_, static_cast<std::int32_t>(counter_));
    return counter_;
}

std::uint64_t UidGen::Get(const std::string& key) {
    // Constructs the generator, and so reads the stored count, only on the first request for a
    // key.
    return UidGenTable::Current().generators_.try_emplace(key, key).first->second.Get();
}

}  // namespace GameLogic
