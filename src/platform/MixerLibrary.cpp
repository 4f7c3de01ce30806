#include "platform/MixerLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <optional>

namespace Platform {
namespace {

/// The mixer's own name for its major version; it brings SDL along.
constexpr const char* LibraryName = "libSDL2_mixer-2.0.so.0";

struct Opening {
    std::optional<MixerLibrary> calls;
    std::string failure;
};

template <typename Call>
void Bind(void* library, const char* name, Call& call, std::string& failure) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    if (!call && failure.empty()) failure = fmt::format("{} has no {}", LibraryName, name);
}

Opening OpenLibrary() {
    Opening opening;
    // Never closed: SDL keeps threads and handlers of its own until the process ends.
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        opening.failure = dlerror();
        return opening;
    }
    MixerLibrary calls{};
    auto& failure = opening.failure;
    Bind(library, "SDL_SetHint", calls.SetHint, failure);
    Bind(library, "SDL_InitSubSystem", calls.InitSubSystem, failure);
    Bind(library, "SDL_GetError", calls.GetError, failure);
    Bind(library, "SDL_Quit", calls.Quit, failure);
    Bind(library, "Mix_OpenAudioDevice", calls.OpenAudioDevice, failure);
    Bind(library, "Mix_AllocateChannels", calls.AllocateChannels, failure);
    Bind(library, "Mix_CloseAudio", calls.CloseAudio, failure);
    Bind(library, "Mix_Quit", calls.MixQuit, failure);
    Bind(library, "Mix_LoadWAV", calls.LoadWAV, failure);
    Bind(library, "Mix_FreeChunk", calls.FreeChunk, failure);
    Bind(library, "Mix_LoadMUS", calls.LoadMUS, failure);
    Bind(library, "Mix_FreeMusic", calls.FreeMusic, failure);
    Bind(library, "Mix_PlayMusic", calls.PlayMusic, failure);
    Bind(library, "Mix_PauseMusic", calls.PauseMusic, failure);
    Bind(library, "Mix_ResumeMusic", calls.ResumeMusic, failure);
    Bind(library, "Mix_PausedMusic", calls.PausedMusic, failure);
    Bind(library, "Mix_PlayingMusic", calls.PlayingMusic, failure);
    Bind(library, "Mix_VolumeMusic", calls.VolumeMusic, failure);
    Bind(library, "Mix_Volume", calls.Volume, failure);
    Bind(library, "Mix_PlayChannel", calls.PlayChannel, failure);
    Bind(library, "Mix_GroupAvailable", calls.GroupAvailable, failure);
    if (failure.empty()) opening.calls = calls;
    return opening;
}

const Opening& TheOpening() {
    static const Opening opening = OpenLibrary();
    return opening;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
    const auto& calls = TheOpening().calls;
    return calls ? &*calls : nullptr;
}

std::string MixerLibrary::Failure() {
    return TheOpening().failure;
}

}  // namespace Platform
