/*
 * Gives a monster two states that follow each other in turn: a rest and a walk to a random place
 * on the map. Each state wraps a single action in a sequence. The actions gather frame time in
 * `OnUpdate` and return true once they are done.
 */
#include "world/ai/MonsterAI.h"

#include "core/time/Time.h"
#include "engine/Log.h"
#include "world/map/Map.h"

namespace ZelvoEngine::Example::Map {
namespace AI {
namespace {

using Builder = ZelvoEngine::AI::BehaviorBuilder<GameEntity>;

constexpr float RestSeconds = 2;
constexpr float StepSeconds = 1;

Map& MapOf(const GameEntity& unit) {
    return unit.manager().GetSingleComponent<Map>();
}

}  // namespace

void IdleAction::OnEnter() {
    Engine::Log::Info("开始休息");
    curTime_ = 0;
}

bool IdleAction::OnUpdate() {
    curTime_ += Time::deltaTime();
    return curTime_ >= maxTime_;
}

std::string IdleAction::ToString() const {
    return fmt::format("{0}/{1}", curTime_, maxTime_);
}

void RandomMove::OnEnter() {
    const auto unit = self();
    const auto& map = MapOf(*unit);
    const auto target = map.GetRandomIndex();
    Engine::Log::Info(fmt::format("正在超{0}移动", target.ToString()));
    index_ = 0;
    path_ = map.FindPath(unit->Require<PositionComponent>().value, target);
}

bool RandomMove::OnUpdate() {
    // Without a path the walk is over at once, with no step made.
    if (!path_) return true;

    curTime_ += Time::deltaTime();
    if (curTime_ < StepSeconds) return false;
    // The remainder is kept: frames of 0.4 s step at 1.2 s and start the next step with 0.2 s.
    curTime_ -= StepSeconds;
    // Tested before the move, so the walk ends one step time after its last node: 3 nodes take 4
    // step times.
    if (index_ >= path_->size()) return true;

    const auto unit = self();
    MapOf(*unit).MoveEntity(unit, (*path_)[index_++]);
    return false;
}

Builder IdleState::GetBehaviorBuilder() const {
    return Builder::Create()
        .StartSequence()
        .Do(std::make_shared<IdleAction>(self(), RestSeconds))
        .EndSequence();
}

Builder TestState::GetBehaviorBuilder() const {
    return Builder::Create().StartSequence().Do(std::make_shared<RandomMove>(self())).EndSequence();
}

}  // namespace AI

std::shared_ptr<ZelvoEngine::AI::StateMachine<GameEntity>> AIResources::CreateMonsterAI(
    const EntityPtr& entity) {
    const auto wander = std::make_shared<AI::TestState>(entity);
    const auto rest = std::make_shared<AI::IdleState>(entity);

    auto machine = std::make_shared<ZelvoEngine::AI::StateMachine<GameEntity>>();
    machine->AddAutoTransition(wander, rest);
    machine->AddAutoTransition(rest, wander);
    // Enters `rest` at once, before the machine is returned.
    machine->SetCurState(rest);
    return machine;
}

}  // namespace ZelvoEngine::Example::Map
