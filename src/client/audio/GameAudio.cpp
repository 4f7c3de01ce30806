/*
 * Maps game events to clip names and hands them to AudioManager. Cues with numbered variants share
 * one IntGet, which counts per key, so each cue cycles on its own.
 */
#include "client/audio/GameAudio.h"

#include "client/audio/AudioManager.h"
#include "core/services/PlayerSetting.h"

std::string GameAudio::IntGet::Get(const std::string& key, int minValue, int maxValue) {
    // Only the first call for a key stores minValue. With a range of 1 to 3 the names end in 1, 2,
    // 3 and then 1 again.
    auto& value = dict_.try_emplace(key, minValue).first->second;
    const auto name = key + std::to_string(value);
    value = value < maxValue ? value + 1 : minValue;
    return name;
}

void GameAudio::PlayLoopMusic() {
    // The setting is stored first because RefreshState reads it to choose the volume.
    PlayerSetting::SetBgmState(true);
    AudioManager::RefreshState();
    AudioManager::SetLoopMusic(AudioManager::Music);
}

void GameAudio::CloseLoopMusic() {
    AudioManager::SetLoopMusic("");
}

void GameAudio::PlayGetAttr() {
    AudioManager::PlayOneShot(Current().intGet_.Get("音效_属性获得_", 1, 11));
}

void GameAudio::PlayOutCard() {
    AudioManager::PlayOneShot(Current().intGet_.Get("音效_出牌", 1, 3));
}

void GameAudio::PlayInitCard() {
    AudioManager::PlayOneShot("1_卡牌展开");
}

void GameAudio::PlaySea() {
    AudioManager::PlayOneShot("音效_海_4");
}

void GameAudio::PlayTextShow() {
    AudioManager::PlayOneShot("音效_魔法竖琴");
}

void GameAudio::PlayCardRefresh() {
    AudioManager::PlayOneShot("音效_卡牌刷新_8");
}

void GameAudio::PlayCardGet() {
    AudioManager::PlayOneShot("音效_卡牌展开_7");
}
