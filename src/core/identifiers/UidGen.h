#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "engine/Service.h"

namespace GameLogic {

/// Counts identifiers up from 1001. With a key, the count is kept in the player's preferences.
class UidGen {
public:
    explicit UidGen(std::string key = {});

    std::uint64_t Get();
    /// The next identifier of the one generator of `key`.
    static std::uint64_t Get(const std::string& key);

private:
    std::mutex mutex_;
    std::string key_;
    std::uint64_t counter_;
};

/// The generators that have been asked for by key.
class UidGenTable : public Engine::Service<UidGenTable> {
    friend class UidGen;

    std::map<std::string, UidGen> generators_;
};

}  // namespace GameLogic
