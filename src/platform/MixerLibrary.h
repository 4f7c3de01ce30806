#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <string>

namespace Platform {

/// SDL and its mixer, opened when the first sound is to be heard instead of at launch. Together with the
/// fifty libraries that they bring, mapping and binding them cost a launch about a quarter of its processor
/// time.
struct MixerLibrary {
    /// The calls, or null when the libraries cannot be opened; `Failure` then tells why.
    static const MixerLibrary* Get();
    static std::string Failure();

    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_GetError) GetError;
    decltype(&::SDL_Quit) Quit;
    decltype(&::Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_Quit) MixQuit;
    decltype(&::Mix_LoadWAV) LoadWAV;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_LoadMUS) LoadMUS;
    decltype(&::Mix_FreeMusic) FreeMusic;
    decltype(&::Mix_PlayMusic) PlayMusic;
    decltype(&::Mix_PauseMusic) PauseMusic;
    decltype(&::Mix_ResumeMusic) ResumeMusic;
    decltype(&::Mix_PausedMusic) PausedMusic;
    decltype(&::Mix_PlayingMusic) PlayingMusic;
    decltype(&::Mix_VolumeMusic) VolumeMusic;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_GroupAvailable) GroupAvailable;
};

}  // namespace Platform
