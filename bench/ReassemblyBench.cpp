#include <benchmark/benchmark.h>

#include "net/frame/OnlineFrames.h"

namespace {

using namespace ZelvoEngine_Chat::Net;

/// A burst of chat-sized frames that is buffered whole before the first is taken out. Ten times the frames
/// may take at most fifteen times as long.
void Reassembly(benchmark::State& state) {
    const auto frameCount = state.range(0);
    std::string burst;
    for (std::int64_t i = 0; i < frameCount; ++i) burst += PackTools::PackMessage(1001, std::string(48, 'x'));

    for (auto _ : state) {
        MessageContext context;
        std::int64_t delivered = 0;
        context.AddRange(burst);
        context.GetMessage(NetConst::MessageMaxLength, [&](auto, auto, bool) { ++delivered; });
        if (delivered != frameCount) return state.SkipWithError("Frames were lost");
    }
    state.SetItemsProcessed(state.iterations() * frameCount);
}

BENCHMARK(Reassembly)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
