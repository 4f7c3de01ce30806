#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <string>

/// The calls of SDL and its mixer that the speaker makes, each under its own name.
#define XIANYUN_MIXER_CALLS(X) \
    X(SDL_SetHint)             \
    X(SDL_InitSubSystem)       \
    X(SDL_GetError)            \
    X(SDL_Quit)                \
    X(Mix_OpenAudioDevice)     \
    X(Mix_AllocateChannels)    \
    X(Mix_CloseAudio)          \
    X(Mix_Quit)                \
    X(Mix_LoadWAV)             \
    X(Mix_FreeChunk)           \
    X(Mix_LoadMUS)             \
    X(Mix_FreeMusic)           \
    X(Mix_PlayMusic)           \
    X(Mix_PauseMusic)          \
    X(Mix_ResumeMusic)         \
    X(Mix_PausedMusic)         \
    X(Mix_PlayingMusic)        \
    X(Mix_VolumeMusic)         \
    X(Mix_Volume)              \
    X(Mix_PlayChannel)         \
    X(Mix_GroupAvailable)

namespace Platform {

/// SDL and its mixer, opened when the first sound is to be heard instead of at launch. Together with the
/// fifty libraries that they bring, mapping and binding them cost a launch about a quarter of its processor
/// time.
struct MixerLibrary {
    /// The calls, or null when the libraries cannot be opened; `Failure` then tells why.
    static const MixerLibrary* Get();
    static std::string Failure();

#define X(name) decltype(&::name) name;
    XIANYUN_MIXER_CALLS(X)
#undef X
};

}  // namespace Platform
