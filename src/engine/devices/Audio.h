#pragma once

#include <memory>

#include "engine/Service.h"
#include "engine/assets/Asset.h"

namespace Engine {

/// A sound or a piece of music, read by the platform.
class AudioClip : public Asset {
public:
    /// In seconds.
    virtual float Length() const = 0;
};

/// The loudspeaker: one looping piece of music, and short sounds over it. Volumes run from 0 to 1.
class AudioDevice : public Service<AudioDevice> {
public:
    virtual ~AudioDevice() = default;

    /// Takes the place of the loop that is playing; null gives silence.
    virtual void PlayLoop(std::shared_ptr<AudioClip> clip) = 0;
    virtual void SetLoopVolume(float volume) = 0;
    virtual void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume) = 0;
};

}  // namespace Engine
