// Loading the shipped tables, and fighting on them. Each figure takes turns with its floor.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "Timing.h"
#include "battle/Battle.h"
#include "core/services/CoreServices.h"
#include "engine/Runtime.h"
#include "engine/devices/Clock.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"

using namespace RoundBattle;

namespace {

/// Everything that the tables need.
struct Foundation {
    Engine::TempFolder folder;
    Engine::SystemClock clock;
    Engine::Runtime runtime{{.dataFolder = folder.Path(), .seed = 1}};
    CoreServices core;
};

void Report(benchmark::State& state, double seconds, double floorSeconds) {
    state.counters["floor_us"] = {floorSeconds * 1e6, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = seconds / floorSeconds;
}

/// From the files on disk. The floor is a bare parse of the same texts, already in memory.
void LoadTables(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const auto& file :
         std::filesystem::directory_iterator(Engine::Environment().assetFolder / "Config")) {
        texts.push_back(Engine::Files::Read(file).value());
    }

    double load = 0;
    double floor = 0;
    for (auto _ : state) {
        const Foundation foundation;
        const ConfigManager tables;
        const double seconds = SecondsOf(ConfigManager::Init);
        state.SetIterationTime(seconds);
        load += seconds;
        floor += SecondsOf([&] {
            for (const auto& text : texts) benchmark::DoNotOptimize(nlohmann::json::parse(text));
        });
    }
    Report(state, load, floor);
}
BENCHMARK(LoadTables)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// Ten monsters such as guard the middle of the tower.
BattleFormation FullFormation(ZelvoEngine::SeededRandom& random) {
    constexpr std::uint32_t Level = 45;
    BattleFormation formation;
    for (int slot = 0; slot < BattleFormation::SlotCount; ++slot) {
        formation.Set(slot, BattleUnit::CreateByTower(TowerUnitInfo::Monster(Level, random)));
    }
    return formation;
}

/// The floor is parsing the encoded record of the same battle. Both include freeing the record.
void TenAgainstTen(benchmark::State& state) {
    const Foundation foundation;
    const ConfigManager tables;
    ConfigManager::Init();
    ZelvoEngine::SeededRandom random(1);

    double fight = 0;
    double floor = 0;
    for (auto _ : state) {
        const auto attackers = FullFormation(random);
        const auto defenders = FullFormation(random);
        std::optional<Battle> battle;
        double seconds = SecondsOf([&] { battle.emplace(attackers, defenders).Execute(); });
        const auto bytes = battle->record.SerializeAsString();
        seconds += SecondsOf([&] { battle.reset(); });

        state.SetIterationTime(seconds);
        fight += seconds;
        floor += SecondsOf([&] { GameProtocol::PB_BATTLE_RECORD().ParseFromString(bytes); });
    }
    Report(state, fight, floor);
}
BENCHMARK(TenAgainstTen)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
