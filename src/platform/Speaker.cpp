/*
 * Plays one streamed loop and several overlapping short sounds through a mixer library that is
 * looked up at run time. Whatever first needs the device goes through Open, which tries once and
 * remembers the outcome, so a failure leaves later calls silent. The wanted loop and its volume
 * are stored, and FollowLoop brings the mixer in line with them after each change. Clips refer
 * back to their speaker, so it must outlive their use.
 */
#include "platform/Speaker.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Log.h"
#include "platform/MixerLibrary.h"

namespace Platform {
namespace {

constexpr int SampleRate = 44100;
constexpr int SpeakerCount = 2;
constexpr int BufferSamples = 2048;
constexpr int Forever = -1;
constexpr int AnyChannel = -1;

// With SDL's maximum of 128, 0.5 gives 64 and 1.7 is clamped to 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// Only asked once the speaker is open, so the library is there.
const MixerLibrary& Mixer() {
    const auto* mixer = MixerLibrary::Get();
    if (!mixer) throw std::logic_error("The sound library is used before it is open");
    return *mixer;
}

void LogUnreadable(const std::filesystem::path& file) {
    Engine::Log::Error(fmt::format("Cannot play {}: {}", file.string(), Mixer().SDL_GetError()));
}

struct FreeChunk {
    void operator()(Mix_Chunk* samples) const { Mixer().Mix_FreeChunk(samples); }
};

struct FreeMusic {
    void operator()(Mix_Music* stream) const { Mixer().Mix_FreeMusic(stream); }
};

}  // namespace

/// A sound file. As a short sound it is decoded whole, on first use; as music it is streamed.
class Speaker::Clip final : public Engine::AudioClip {
public:
    Clip(Speaker& speaker, std::filesystem::path path) : file(std::move(path)), speaker_(speaker) {}

    float Length() const override {
        const auto* samples = Samples();
        // The length is in bytes of the device's format, 44100 * 2 * 2 = 176400 a second, so
        // 352800 bytes last 2 seconds.
        return samples ? static_cast<float>(samples->alen) / (SampleRate * SpeakerCount * sizeof(Sint16)) : 0;
    }

    Mix_Chunk* Samples() const {
        if (samples_ || !speaker_.Open()) return samples_.get();
        samples_.reset(Mixer().Mix_LoadWAV(file.c_str()));
        // The pointer stays null after a failure, so the next call reads the file and logs again.
        if (!samples_) LogUnreadable(file);
        return samples_.get();
    }

    const std::filesystem::path file;

private:
    Speaker& speaker_;
    mutable std::unique_ptr<Mix_Chunk, FreeChunk> samples_;
};

struct Speaker::Music {
    std::unique_ptr<Mix_Music, FreeMusic> stream;
};

Speaker::Speaker() = default;

Speaker::~Speaker() {
    music_.reset();
    shots_ = {};
    const auto* mixer = MixerLibrary::Get();
    // A failed opening counts too, since SDL's audio may have started before the device was
    // refused.
    if (!isOpen_.has_value() || !mixer) return;
    if (*isOpen_) mixer->Mix_CloseAudio();
    mixer->Mix_Quit();
    mixer->SDL_Quit();
}

std::shared_ptr<Engine::AudioClip> Speaker::Load(const std::filesystem::path& file) {
    return std::make_shared<Clip>(*this, file);
}

void Speaker::PlayLoop(std::shared_ptr<Engine::AudioClip> clip) {
    // Freeing the stream halts it, so even the same clip starts over from its beginning.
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
    const int channel = Mixer().Mix_GroupAvailable(AnyChannel);
    if (channel < 0) return;
    // The mixer only borrows the samples, so the clip is held here. The channel is idle, so the
    // clip it replaces is no longer playing.
    shots_.at(channel) = std::move(shot);
    Mixer().Mix_Volume(channel, MixerVolume(volume));
    Mixer().Mix_PlayChannel(channel, samples, 0);
}

bool Speaker::IsLoopAudible() const {
    // Paused music still counts as playing, so both are asked.
    return music_ && Mixer().Mix_PlayingMusic() && !Mixer().Mix_PausedMusic();
}

bool Speaker::Open() {
    if (isOpen_.has_value()) return *isOpen_;
    const auto* mixer = MixerLibrary::Get();
    if (!mixer) {
        Engine::Log::Info(fmt::format("No sound: {}", MixerLibrary::Failure()));
        return *(isOpen_ = false);
    }
    // Must come before SDL starts, or it would take over SIGINT and SIGTERM.
    mixer->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    isOpen_ =
        mixer->SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        mixer->Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, SpeakerCount, BufferSamples, nullptr, 0) == 0;
    if (*isOpen_) {
        mixer->Mix_AllocateChannels(ChannelCount);
    } else {
        Engine::Log::Info(fmt::format("No sound: {}", mixer->SDL_GetError()));
    }
    return *isOpen_;
}

void Speaker::FollowLoop() {
    if (loopVolume_ <= 0) {
        if (music_) Mixer().Mix_PauseMusic();
        return;
    }
    if (!loop_ || !Open()) return;
    Mixer().Mix_VolumeMusic(MixerVolume(loopVolume_));
    if (music_) return Mixer().Mix_ResumeMusic();

    // Set before loading, so a file that fails is logged once and not read again at each change of
    // volume.
    music_ = std::make_unique<Music>();
    music_->stream.reset(Mixer().Mix_LoadMUS(loop_->file.c_str()));
    if (!music_->stream || Mixer().Mix_PlayMusic(music_->stream.get(), Forever) != 0)
        LogUnreadable(loop_->file);
}

}  // namespace Platform
