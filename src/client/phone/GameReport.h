#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The moments that analytics would be told of. Nothing is recorded or sent.
class GameReport {
public:
    static void EnterGame() { Track("EnterGame"); }
    static void Login() { Track("Login"); }
    /// Also logs the player's level.
    static void Battle();
    static void Forging() { Track("Forging"); }
    static void MakeDanYao() { Track("MakeDanYao"); }
    static void Tower(std::int64_t curTowerLv) { Track("Tower", {{"#TowerLevel", curTowerLv}}); }

    /// Adds 1 to an integer preference and returns it.
    static std::int32_t GetAddInt(const std::string& key);

private:
    using Parameters = std::vector<std::pair<std::string_view, std::int64_t>>;

    static void Track(std::string_view /*eventName*/, const Parameters& = {}) {}
};
