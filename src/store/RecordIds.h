#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/Service.h"

/// Hands out the identifiers of new records. They follow the clock while it goes forward, and keep rising
/// when it stands still or is set back.
class RecordIds : public Engine::Service<RecordIds> {
public:
    static std::int64_t Next(std::string_view type);

    /// From now on every identifier is above `guid`.
    static void StayAbove(std::int64_t guid);

private:
    std::int64_t floor_ = 0;
    std::map<std::string, std::int64_t> lastByType_;
};
