// The hub with its battle going on, as a player who only watches it sees it: a second of the game is 60
// frames, of which every second one is drawn, in a window of the size that the game takes on a screen 1,080
// pixels high. The floor is the same second with the window minimised, so that nothing is drawn. Both count
// the processor time of every thread of the process.

#include <benchmark/benchmark.h>

#include "Hub.h"

namespace {

constexpr int FramesASecond = 60;
/// Long enough for the first battle to be under way.
constexpr int SettlingFrames = 10 * FramesASecond;

void PlayHubSeconds(benchmark::State& state, int drawEvery) {
    Hub hub([](GameLogic::SessionData&) {});
    hub.ShowAtPlayersSize();
    for (int frame = 0; frame < SettlingFrames; ++frame) hub.ShowFrame();
    if (drawEvery == 0) hub.Minimise();
    for (auto _ : state) {
        for (int frame = 1; frame <= FramesASecond; ++frame) {
            hub.RunFrame();
            if (drawEvery > 0 && frame % drawEvery == 0) hub.Draw();
        }
    }
}

void WatchedHubSecond(benchmark::State& state) {
    PlayHubSeconds(state, 2);
}
BENCHMARK(WatchedHubSecond)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(600);

void HiddenHubSecond(benchmark::State& state) {
    PlayHubSeconds(state, 0);
}
BENCHMARK(HiddenHubSecond)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
