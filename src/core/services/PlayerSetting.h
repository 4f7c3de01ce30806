#pragma once

#include "engine/files/PlayerPrefs.h"

/// What the player has chosen on the settings and battle pages.
struct PlayerSetting {
    static constexpr const char* BgmState = "BgmState";
    static constexpr const char* PageLight = "PageLight";
    static constexpr const char* BattleAddSpeedState = "BattleAddSpeedState";

    /// Whether the music is on.
    static bool GetBgmState() { return Engine::PlayerPrefs::GetInt(BgmState) != 0; }
    static void SetBgmState(bool state) { Engine::PlayerPrefs::SetInt(BgmState, state); }

    /// The brightness, from 0 to 1.
    static float GetPageLight() { return Engine::PlayerPrefs::GetFloat(PageLight, 1); }
    static void SetPageLight(float value) { Engine::PlayerPrefs::SetFloat(PageLight, value); }

    /// Whether battles replay at double speed.
    static bool GetBattleAddSpeedState() { return Engine::PlayerPrefs::GetInt(BattleAddSpeedState) != 0; }
    static void SetBattleAddSpeedState(bool state) {
        Engine::PlayerPrefs::SetInt(BattleAddSpeedState, state);
    }
};
