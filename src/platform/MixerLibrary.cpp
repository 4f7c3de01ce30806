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
#define X(name) Bind(library, #name, calls.name, failure);
    XIANYUN_MIXER_CALLS(X)
#undef X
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
