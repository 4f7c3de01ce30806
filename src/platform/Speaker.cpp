#include "platform/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace Platform {
namespace {

constexpr int SampleRate = 44100;
constexpr int SpeakerCount = 2;
constexpr int BufferSamples = 2048;
constexpr int Forever = -1;
constexpr int AnyChannel = -1;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void LogUnreadable(const std::filesystem::path& file) {
    Engine::Log::Error(fmt::format("Cannot play {}: {}", file.string(), Mix_GetError()));
}

}  // namespace

/// A sound file. As a short sound it is decoded whole, on first use; as music it is streamed.
class Speaker::Clip final : public Engine::AudioClip {
public:
    Clip(Speaker& speaker, std::filesystem::path path) : file(std::move(path)), speaker_(speaker) {}

    float Length() const override {
        const auto* samples = Samples();
        return samples ? static_cast<float>(samples->alen) / (SampleRate * SpeakerCount * sizeof(Sint16)) : 0;
    }

    Mix_Chunk* Samples() const {
        if (samples_ || !speaker_.Open()) return samples_.get();
        samples_.reset(Mix_LoadWAV(file.c_str()));
        if (!samples_) LogUnreadable(file);
        return samples_.get();
    }

    const std::filesystem::path file;

private:
    Speaker& speaker_;
    mutable std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples_{nullptr, Mix_FreeChunk};
};

struct Speaker::Music {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

Speaker::Speaker() = default;

Speaker::~Speaker() {
    music_.reset();
    shots_ = {};
    if (isOpen_ == true) Mix_CloseAudio();
    if (!isOpen_.has_value()) return;
    Mix_Quit();
    SDL_Quit();
}

std::shared_ptr<Engine::AudioClip> Speaker::Load(const std::filesystem::path& file) {
    return std::make_shared<Clip>(*this, file);
}

void Speaker::PlayLoop(std::shared_ptr<Engine::AudioClip> clip) {
    music_.reset();
    loop_ = std::dynamic_pointer_cast<Clip>(clip);
    FollowLoop();
}

void Speaker::SetLoopVolume(float volume) {
    loopVolume_ = volume;
    FollowLoop();
}

void Speaker::PlayOneShot(std::shared_ptr<Engine::AudioClip> clip, float volume) {
    auto shot = std::dynamic_pointer_cast<Clip>(clip);
    auto* samples = shot ? shot->Samples() : nullptr;
    if (!samples) return;
    const int channel = Mix_GroupAvailable(AnyChannel);
    if (channel < 0) return;
    shots_.at(channel) = std::move(shot);
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, samples, 0);
}

bool Speaker::IsLoopAudible() const {
    return music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool Speaker::Open() {
    if (isOpen_.has_value()) return *isOpen_;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    isOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, SpeakerCount, BufferSamples, nullptr, 0) == 0;
    if (*isOpen_) {
        Mix_AllocateChannels(ChannelCount);
    } else {
        Engine::Log::Info(fmt::format("No sound: {}", SDL_GetError()));
    }
    return *isOpen_;
}

void Speaker::FollowLoop() {
    if (loopVolume_ <= 0) {
        if (music_) Mix_PauseMusic();
        return;
    }
    if (!loop_ || !Open()) return;
    Mix_VolumeMusic(MixerVolume(loopVolume_));
    if (music_) return Mix_ResumeMusic();

    music_ = std::make_unique<Music>();
    music_->stream.reset(Mix_LoadMUS(loop_->file.c_str()));
    if (!music_->stream || Mix_PlayMusic(music_->stream.get(), Forever) != 0) LogUnreadable(loop_->file);
}

}  // namespace Platform
