#pragma once

#include <cstddef>
#include <iterator>
#include <random>

namespace Fuzz {

/// The choices of one mutation. They leave the game's own generators alone.
class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}

    std::size_t Below(std::size_t limit) { return generator_() % limit; }
    bool OneIn(std::size_t chances) { return Below(chances) == 0; }
    auto& Pick(auto& list) { return list[Below(std::size(list))]; }

private:
    std::mt19937 generator_;
};

}  // namespace Fuzz
