/*
 * Runs the map's rules over groups of components, either every frame or once a second. Commands,
 * steps and countdowns wait in components: input writes a step into the move component, and the
 * move system later spends it. All changes to what stands on a node go through the map, and
 * monsters and herbs are renewed by the two refresh systems.
 */
#include "world/map/Systems.h"

#include "config/ConfigManager.h"
#include "core/random/Random.h"
#include "core/time/TimeTool.h"
#include "engine/Log.h"

namespace ZelvoEngine::Example::Map {
namespace {

constexpr int MinMonsters = 3;
constexpr int MaxMonsters = 6;
constexpr int MinRespawnSeconds = 60;
constexpr int MaxRespawnSeconds = 180;

constexpr std::uint64_t PlantSeconds = 6;
constexpr std::size_t MaxPlants = 5;

}  // namespace

void InputSystem::Update() {
    group().Foreach([this](InputComponent& input) {
        if (input.GetInputDatas().empty()) return;
        // This has to be a copy, because `GetInputDatas` returns a reference to the very list that
        // `Reset` empties.
        const auto commands = input.GetInputDatas();
        input.Reset();

        const auto& unit = input.entity();
        for (const auto& command : commands) {
            if (command.type == InputType::Kill) KillMonsterAt(unit.Require<PositionComponent>().value);
            auto* move = unit.GetComponent<MoveComponent>();
            // A later move replaces an earlier one: after (1, 0) and (0, 1) in one frame, only (0,
            // 1) is left to take. Kills act at once, at the position held before that step.
            if (command.type == InputType::Move && move) move->SetValue(command.moveDelta);
        }
    });
}

void InputSystem::KillMonsterAt(Vector2Int position) {
    const auto grid = map().GetGridEntity(position);
    // With no node or no monster at the position the command has no effect. Otherwise it removes a
    // single monster, even if several stand there.
    const auto* monster = grid ? grid->GetComponentInChildren<MonsterComponent>() : nullptr;
    if (monster) map().DiscardEntity(monster->entity().shared_from_this());
}

void MonsterAISystem::Update() {
    group().Foreach([](const MonsterAIComponent& ai) {
        // The local copy of the shared pointer keeps the machine alive through its own update,
        // even if that removes the component.
        if (const auto machine = ai.arg) machine->Update();
    });
}

void MoveSystem::Update() {
    group().Foreach([this](const PositionComponent& position, MoveComponent& move) {
        if (move.delta == Vector2Int{}) return;
        const auto target = position.value + move.delta;
        // The step is spent before the move, so one that leads nowhere is not tried again in the
        // next frame.
        move.Reset();
        map().MoveEntity(move.entity().shared_from_this(), target);
    });
}

void MonsterRefreshSystem::Initialize() {
    // The first fill needs no player on the node. It also sets the first countdown.
    group().Foreach([this](MonsterRefreshComponent& refresh) { CreateMonster(refresh); });
}

void MonsterRefreshSystem::SecondUpdate() {
    group().Foreach([this](MonsterRefreshComponent& refresh) {
        const auto& grid = refresh.entity();
        if (!grid.GetComponentInChildren<PlayerComponent>()) return;
        // The countdown runs only while a player is on the node and pauses, without starting over,
        // when the player leaves. From 60, the monsters are replaced in the 60th such second.
        if (--refresh.curTime > 0) return;
        ClearMonster(grid);
        CreateMonster(refresh);
    });
}

void MonsterRefreshSystem::ClearMonster(const GameEntity& grid) {
    for (const auto& unit : grid.Children()) {
        if (unit->GetComponent<MonsterComponent>()) map().DestroyEntity(unit);
    }
}

void MonsterRefreshSystem::CreateMonster(MonsterRefreshComponent& refresh) {
    // The bound is drawn anew for each monster, which makes four the usual number.
    for (int count = 0; count < Random::Next(MinMonsters, MaxMonsters); ++count) {
        Engine::Log::Guard([&] { SpawnOne(refresh); });  // a gap in the tables costs only this monster
    }
    refresh.curTime = Random::Next(MinRespawnSeconds, MaxRespawnSeconds);
}

void MonsterRefreshSystem::SpawnOne(const MonsterRefreshComponent& refresh) {
    if (!refresh.arg) throw std::logic_error("节点没有信息配置:" + refresh.entity().ToString());
    const int type = Random::GetRandom(refresh.arg->GetMonsterTypes());
    const int state = Random::GetRandom(refresh.arg->GetMonsterStates());
    // If no monster matches the drawn type and state, nothing is placed, yet the attempt still
    // counts towards the number in `CreateMonster`.
    if (const auto* config = ConfigManager::GetRandomMonsterByTypeAndState(type, state)) {
        map().CreateMonster(refresh.entity().shared_from_this(), *config, state);
    }
}

void PlantRefreshSystem::SecondUpdate() {
    group().Foreach([this](const PlantRefreshComponent& refresh) {
        auto* player = map().player();
        const auto now = GameLogic::TimeTools::CurTime();
        if (!player || now - player->last_map_res_refresh_time() < PlantSeconds) return;

        const auto& grid = refresh.entity();
        if (grid.GetComponentsInChildren<PlantComponent>().size() >= MaxPlants) return;

        // The time is shared by all nodes. Once one node sets it, the rest of this pass sees a
        // difference below 6 and returns, so one herb grows per interval. A full node returns
        // earlier and leaves the turn to the next.
        player->Setlast_map_res_refresh_time(now);
        map().GrowPlant(grid.Require<PositionComponent>().value);
    });
}

}  // namespace ZelvoEngine::Example::Map
