// What a long-played save costs: writing it, changing one of its rows, and the idle battle.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "Timing.h"
#include "core/random/Random.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "game/rank/RankCommon.h"
#include "game/share/ShareTools.h"
#include "protocol/codes/ShortNames.h"
#include "support/game/HeadlessGame.h"

using namespace GameLogic;

namespace {

/// The shipped game, signed in with a role that has hoarded equipment, pets and items.
class Hoarder {
public:
    explicit Hoarder(std::int64_t recordCount) {
        session().BindReceiveEvent([](std::int32_t, std::string_view) {});
        session().onFailure = [](std::int32_t, const std::exception&) { throw; };
        session().ReceiveMessage(MC_CS_REGIST, "");

        // The formation is the same whatever the count, and its records are the last to be found.
        for (auto count = RecordCount(); count + CompanionCount + 1 < recordCount; ++count) AddRecord(count);
        ZelvoEngine::Random::Generator() = ZelvoEngine::SeededRandom(1);
        const auto plan = data().GetBattlePlan(0);
        for (std::uint32_t slot = 0; slot < CompanionCount; ++slot) {
            plan->battle_units.emplace_back(slot, FormationUnitType::Pet, lastPet = AddPet());
        }
        HeadlessGame::RunFrame(0);
    }

    static GameSession& session() { return GameManager::session(); }
    static SessionData& data() { return session().gameData(); }

    std::int64_t lastPet = 0;

private:
    static constexpr std::uint32_t CompanionCount = 4;

    static std::int64_t RecordCount() {
        std::size_t count = 0;
#define COUNT(Record, ...) count += data().FindAll<Record>().size();
        ROLE_RECORDS(COUNT)
#undef COUNT
        return static_cast<std::int64_t>(count);
    }

    static std::int64_t AddPet() {
        const auto kind = ConfigManager::GetConfigs<MonsterInfoConfig>().at(0)->Id;
        return data().Add(DB_Pet::SimpleRandom(session().role_guid(), kind))->guid;
    }

    static void AddRecord(std::int64_t number) {
        if (number % 10 == 0) {
            data().Add(DB_Item(session().role_guid(), static_cast<std::uint32_t>(number), 1));
        } else if (number % 2 == 0) {
            AddPet();
        } else {
            DB_Equip equip(session().role_guid());
            equip.name = "青锋剑";
            for (std::uint32_t type = 1; type <= 3; ++type) equip.attrs.emplace_back(equip.guid, type, 1, 1);
            data().Add(equip);
        }
    }

    struct MutedLog {
        ~MutedLog() { Engine::Log::Redirect(std::move(before)); }
        Engine::Log::Sink before = Engine::Log::Redirect([](auto, auto) {});
    };

    MutedLog log_;
    Engine::TempFolder folder_;
    Engine::SystemClock clock_;
    HeadlessGame game_{{.dataFolder = folder_.Path(), .seed = 1}};
};

/// The floor is the bare encrypting and durable writing of the same text. The two take turns, because a
/// disk's pace drifts.
void ChangeOneRecordAndSave(benchmark::State& state) {
    const Hoarder hoarder(state.range(0));
    const auto pet = Hoarder::data().Find<DB_Pet>(hoarder.lastPet);
    const auto text = SqlManager::sql().ToString();
    const auto floorFile = Engine::Runtime::environment().dataFolder / "Floor.bytes";

    double save = 0;
    double floor = 0;
    for (auto _ : state) {
        const auto seconds = SecondsOf([&] {
            ++pet->exp;
            Hoarder::data().UpdateData(*pet, false);
            Timer::RunWaitingActions();
        });
        state.SetIterationTime(seconds);
        save += seconds;
        floor += SecondsOf([&] { Engine::Files::Replace(floorFile, AesTools::EncryptString(text)); });
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["floor_ms"] = {floor * 1000, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = save / floor;
}
BENCHMARK(ChangeOneRecordAndSave)->Arg(3000)->UseManualTime()->Unit(benchmark::kMillisecond);

void UpdateLastRowByGuid(benchmark::State& state) {
    const Hoarder hoarder(state.range(0));
    const auto pet = Hoarder::data().Find<DB_Pet>(hoarder.lastPet);
    for (auto _ : state) SqlManager::Update(*pet);
}
BENCHMARK(UpdateLastRowByGuid)->Arg(100)->Arg(3000)->Unit(benchmark::kMicrosecond);

/// The role with 100 records is the floor of the one with 3,000. Both fight the very same battles.
void IdleBattleRequest(benchmark::State& state) {
    const Hoarder hoarder(state.range(0));
    for (auto _ : state) Hoarder::session().ReceiveMessage(MC_CS_BATTLE_MONSTER, "");
}
BENCHMARK(IdleBattleRequest)->Arg(100)->Arg(3000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

/// What the game does with an opponent's save that the server sends: read it, and fight it if it makes an
/// opponent. The player's own file and the server's copy are read the same way, but with a save action.
void FightOpponent(std::string_view text, bool isOwnSave) {
    bool isStore = false;
    const auto save =
        JsonSql::GetJsonSql(text, isOwnSave ? [](const std::string&) {} : JsonSql::SaveAction(), isStore);
    const auto role = save->SelectOne<DB_Role>();
    if (!role) return;
    const auto opponent = std::make_shared<RankData>();
    if (!Engine::Log::Guard([&] { opponent->Init(save, *role); })) return;
    Engine::Log::Guard([&] { benchmark::DoNotOptimize(RankCommon::Battle(*opponent)); });
}

/// Where a made-up save puts its weight: right after the first `anchor` that follows `after`, either into
/// the list that opens there, or into a new member between `opening` and `closing`.
struct Shape {
    std::string_view after;
    std::string_view anchor;
    std::string_view opening;
    std::string_view closing;
};

/// A save of about 1,500 records with two million empty entries put in one place, about 7 MB in all.
std::string HostileSave(const std::string& small, const Shape& shape) {
    std::string padding;
    for (int i = 0; i < 2'000'000; ++i) padding += "{},";
    auto hostile = small;
    const auto start = hostile.find(shape.anchor, hostile.find(shape.after)) + shape.anchor.size();
    if (!shape.opening.empty() || hostile[hostile.find_first_not_of(" \n", start)] == ']') padding.pop_back();
    hostile.insert(start, fmt::format("{}{}{}", shape.opening, padding, shape.closing));
    return hostile;
}

/// The saves of a role with 1,500 and one with 6,000 records, made once for every shape.
const std::pair<std::string, std::string>& SmallAndHonestSaves() {
    static const auto saves = [] {
        std::pair<std::string, std::string> texts;
        {
            const Hoarder small(1500);
            texts.first = SqlManager::sql().ToString();
        }
        const Hoarder large(6000);
        texts.second = SqlManager::sql().ToString();
        return texts;
    }();
    return saves;
}

/// A made-up save of about 7 MB, with its weight in one shape, against an honest save of about 5 MB: the
/// time and the peak memory that each takes for a megabyte of its text.
void HostileOpponent(benchmark::State& state, Shape shape, bool isOwnSave) {
    const auto& [small, honest] = SmallAndHonestSaves();
    const auto hostile = HostileSave(small, shape);
    const Hoarder player(100);

    double honestSeconds = 0;
    double hostileSeconds = 0;
    double honestMegabytes = 0;
    double hostileMegabytes = 0;
    for (auto _ : state) {
        honestMegabytes = std::max(honestMegabytes, PeakMegabytesOf([&] {
                                       honestSeconds += SecondsOf([&] { FightOpponent(honest, isOwnSave); });
                                   }));
        double seconds = 0;
        hostileMegabytes = std::max(hostileMegabytes, PeakMegabytesOf([&] {
                                        seconds = SecondsOf([&] { FightOpponent(hostile, isOwnSave); });
                                    }));
        state.SetIterationTime(seconds);
        hostileSeconds += seconds;
    }
    const auto megabytes = [](const std::string& text) { return static_cast<double>(text.size()) / 1e6; };
    const auto perByte = [&](double seconds, const std::string& text) {
        return benchmark::Counter(1e9 * seconds / static_cast<double>(text.size()),
                                  benchmark::Counter::kAvgIterations);
    };
    state.counters["honest_MB"] = megabytes(honest);
    state.counters["hostile_MB"] = megabytes(hostile);
    state.counters["honest_ns_per_byte"] = perByte(honestSeconds, honest);
    state.counters["hostile_ns_per_byte"] = perByte(hostileSeconds, hostile);
    state.counters["time_ratio"] = (hostileSeconds / static_cast<double>(hostile.size())) /
                                   (honestSeconds / static_cast<double>(honest.size()));
    state.counters["honest_peak_per_MB"] = honestMegabytes / megabytes(honest);
    state.counters["hostile_peak_per_MB"] = hostileMegabytes / megabytes(hostile);
    state.counters["memory_ratio"] =
        (hostileMegabytes / megabytes(hostile)) / (honestMegabytes / megabytes(honest));
}

#define HOSTILE_SHAPE(name, ...)                                                  \
    BENCHMARK_CAPTURE(HostileOpponent, name, Shape{__VA_ARGS__}, false)           \
        ->UseManualTime()                                                         \
        ->Iterations(3)                                                           \
        ->Unit(benchmark::kMillisecond);                                          \
    BENCHMARK_CAPTURE(HostileOpponent, name##_own_save, Shape{__VA_ARGS__}, true) \
        ->UseManualTime()                                                         \
        ->Iterations(3)                                                           \
        ->Unit(benchmark::kMillisecond)

HOSTILE_SHAPE(formation, "GameLogic.DB_Battle_Plan", "\"battle_units\": [");
HOSTILE_SHAPE(plan_equips, "GameLogic.DB_Battle_Plan", "\"equips\": [");
HOSTILE_SHAPE(plan_gfs, "GameLogic.DB_Battle_Plan", "\"gfs\": [");
HOSTILE_SHAPE(pet_attrs, "GameLogic.DB_Pet", "\"attrs\": [");
HOSTILE_SHAPE(pet_random_attrs, "GameLogic.DB_Pet", "\"random_attrs\": [");
HOSTILE_SHAPE(equip_attrs, "GameLogic.DB_Equip", "\"attrs\": [");
// A member that no record has, in the first pet's row, and a member of the store that is no table.
HOSTILE_SHAPE(unknown_row_member, "GameLogic.DB_Pet", "\"data\": [\n      {", "\"colour\": [", "],");
HOSTILE_SHAPE(unknown_table, "", "{", "\"Future.Guild\": [", "],");

/// The player's own share code against one that unpacks to as much as a code may: the player's snapshot
/// followed by empty attribute entries. Both are read and refused or taken as the share page would.
void HostileShareCode(benchmark::State& state) {
    const Hoarder hoarder(100);
    const auto honest = GameShare::ShareTools::Share(Hoarder::session());
    auto hex = GameShare::ShareTools::DeEncode(honest);
    while (hex.size() + 4 <= GameShare::ShareTools::MaxSize) hex += "1A00";
    const auto hostile = GameShare::ShareTools::Encode(hex);

    double honestSeconds = 0;
    double hostileSeconds = 0;
    for (auto _ : state) {
        honestSeconds += SecondsOf([&] { benchmark::DoNotOptimize(GameShare::ShareTools::Parse(honest)); });
        const auto seconds =
            SecondsOf([&] { benchmark::DoNotOptimize(GameShare::ShareTools::Parse(hostile)); });
        state.SetIterationTime(seconds);
        hostileSeconds += seconds;
    }
    state.counters["honest_bytes"] = static_cast<double>(honest.size());
    state.counters["hostile_bytes"] = static_cast<double>(hostile.size());
    state.counters["honest_us"] = {1e6 * honestSeconds, benchmark::Counter::kAvgIterations};
}
BENCHMARK(HostileShareCode)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
