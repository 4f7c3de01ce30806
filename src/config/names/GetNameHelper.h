#pragma once

#include <random>
#include <string>
#include <string_view>

#include "engine/Service.h"

/// Draws Chinese person names. It has a generator of its own, so asking for a name changes no other draw.
/// `ConfigManager` keeps it alive.
class GetNameHelper : public Engine::Service<GetNameHelper> {
public:
    static constexpr int Male = 1;
    static constexpr int Female = 2;

    explicit GetNameHelper(unsigned seed) : random_(seed) {}

    static std::string GetSurname();
    /// One or two characters of a given name.
    static std::string GetName(int sex);
    /// A whole name that holds no forbidden word.
    static std::string GetManName() { return GetWholeName(Male); }
    static std::string GetWomanName() { return GetWholeName(Female); }

private:
    static std::string GetWholeName(int sex);
    static std::size_t DrawIndex(std::size_t count);

    std::mt19937 random_;
};
