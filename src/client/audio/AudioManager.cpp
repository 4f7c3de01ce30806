/*
 * Turns clip names into clips for the audio device, and keeps a count per name to limit
 * overlapping plays. PlayOneShot raises the count before it plays, and a timer lowers it once the
 * clip's length has passed. The player's music setting acts only on the loop volume.
 */
#include "client/audio/AudioManager.h"

#include "core/assets/AssetManager.h"
#include "core/services/PlayerSetting.h"
#include "core/time/Timer.h"
#include "engine/Log.h"

using Engine::AudioDevice;

AudioManager::AudioManager() {
    RefreshState();
}

AudioManager::~AudioManager() {
    if (AudioDevice::Exists()) AudioDevice::Current().PlayLoop(nullptr);
}

std::shared_ptr<Engine::AudioClip> AudioManager::GetAudioClip(const std::string& clipName) {
    return ZelvoGame::AssetManager::LoadAssetByResources<Engine::AudioClip>("Audio/" + clipName);
}

void AudioManager::PlayOneShot(const std::string& clipName, float volume) {
    if (clipName.empty()) return;
    auto& running = Current().playeredNames_[clipName];
    // The test precedes the increment: counts 0 to 3 pass, so a fifth overlapping play finds 4 and
    // is dropped.
    if (running > MaxMutShotCount) return;
    // A missing clip is never counted down, so after a few tries it is no longer looked for.
    ++running;

    Engine::Log::Guard([&] {
        const auto clip = GetAudioClip(clipName);
        if (!clip) return;
        AudioDevice::Current().PlayOneShot(clip, volume);
        // The name is captured by copy, since the callback can run after this call has returned.
        Timer::Wait(clip->Length(), [clipName] { --Current().playeredNames_[clipName]; });
    });
}

void AudioManager::SetLoopMusic(const std::string& clipName) {
    Engine::Log::Guard([&] { AudioDevice::Current().PlayLoop(GetAudioClip(clipName)); });
}

void AudioManager::RefreshState() {
    AudioDevice::Current().SetLoopVolume(PlayerSetting::GetBgmState() ? 1 : 0);
}
