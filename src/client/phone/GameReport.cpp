/*
 * Offers hooks for game events, of which Battle also logs the player's level, and a counter kept
 * in the preferences.
 */
#include "client/phone/GameReport.h"

#include <fmt/format.h>

#include "client/mirrors/LevelManager.h"
#include "core/maths/Numeric.h"
#include "engine/Log.h"
#include "engine/files/PlayerPrefs.h"

void GameReport::Battle() {
    Track("Battle");
    Engine::Log::Info(fmt::format("Battle_{0}", LevelManager::GetRoleLevel()));
}

std::int32_t GameReport::GetAddInt(const std::string& key) {
    const auto count = Numeric::WrapAdd(Engine::PlayerPrefs::GetInt(key), 1);
    // Stored before it is returned, so a saved 4 gives 5 now and 6 next time.
    Engine::PlayerPrefs::SetInt(key, count);
    return count;
}
