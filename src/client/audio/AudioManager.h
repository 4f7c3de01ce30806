#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Service.h"
#include "engine/devices/Audio.h"

/// Plays the music and the short sounds on the platform's `AudioDevice`. A failure is only logged.
class AudioManager : public Engine::Service<AudioManager> {
public:
    /// The music that plays from the start.
    static constexpr const char* Music = "BGM";
    /// A sound is dropped while more than this many plays of it are running.
    static constexpr int MaxMutShotCount = 3;

    AudioManager();
    ~AudioManager();

    /// Null if there is no such clip under "Audio/".
    static std::shared_ptr<Engine::AudioClip> GetAudioClip(const std::string& clipName);

    static void PlayOneShot(const std::string& clipName, float volume = 1);
    /// A clip that is missing gives silence.
    static void SetLoopMusic(const std::string& clipName);
    /// Makes the music audible or not, as the player has set it. It plays on either way.
    static void RefreshState();

private:
    std::map<std::string, int> playeredNames_;
};
