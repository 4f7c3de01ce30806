// Hands one fuzz target to libFuzzer: xianyun-fuzz --target=NAME [--seeds=DIR] [libFuzzer's own arguments]
// The target's seeds are written into DIR.

#include <algorithm>
#include <iostream>
#include <span>

#include "engine/files/Files.h"
#include "fuzz/targets/Target.h"

namespace {

std::unique_ptr<Fuzz::Target> target;

std::string_view Option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return argument.substr(prefix.size());
    }
    return {};
}

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, *argc);
    target = Fuzz::CreateTarget(Option(arguments, "--target="));
    if (!target) {
        std::cerr << "--target= takes one of:";
        for (const auto name : Fuzz::TargetNames) std::cerr << ' ' << name;
        std::cerr << '\n';
        std::exit(2);
    }
    // The game must end before the statics that it has made on its way up.
    std::atexit([] { target.reset(); });

    if (const std::filesystem::path folder = Option(arguments, "--seeds="); !folder.empty()) {
        int number = 0;
        for (const auto& seed : target->Seeds()) {
            Engine::Files::Replace(folder / ("seed-" + std::to_string(++number)), seed);
        }
    }
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->Run(AsText(data, size));
    return 0;
}

/// Two changes in three keep the structure of the input; the third is libFuzzer's own, on bytes.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
    Fuzz::Dice dice(seed);
    if (!dice.OneIn(3)) {
        const auto changed = target->Mutate(AsText(data, size), dice);
        if (changed && !changed->empty() && changed->size() <= maxSize) {
            std::ranges::copy(*changed, data);
            return changed->size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

}  // extern "C"
