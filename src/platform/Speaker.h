#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/devices/Audio.h"

namespace Platform {

/// Plays sound through SDL_mixer. The device is opened only once there is something to hear, so a muted game
/// costs nothing; without a device the game runs silent.
class Speaker final : public Engine::AudioDevice {
public:
    Speaker();
    ~Speaker() override;

    std::shared_ptr<Engine::AudioClip> Load(const std::filesystem::path& file);

    void PlayLoop(std::shared_ptr<Engine::AudioClip> clip) override;
    /// The loop is silent until this is first called. At 0 it pauses.
    void SetLoopVolume(float volume) override;
    void PlayOneShot(std::shared_ptr<Engine::AudioClip> clip, float volume) override;

    bool IsLoopAudible() const;

private:
    class Clip;
    struct Music;
    static constexpr int ChannelCount = 16;

    bool Open();
    void FollowLoop();

    std::optional<bool> isOpen_;  // Empty until the first try.
    std::shared_ptr<Clip> loop_;
    std::unique_ptr<Music> music_;
    float loopVolume_ = 0;
    std::array<std::shared_ptr<Clip>, ChannelCount> shots_;  // Kept for as long as they may be playing.
};

}  // namespace Platform
