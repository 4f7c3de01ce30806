/*
 * Keeps the worlds and moves them forward frame by frame. `Update` takes all worlds through one
 * phase before the next: posted work, systems, cleanup, the one-second beat when it is due,
 * coroutines. Within a world, entities are registered by `CreateEntity`, sorted into groups by
 * `Regroup`, and dropped from every set by `Forget` when they are destroyed.
 */
#include "world/ecs/ECSManager.h"

#include <algorithm>

#include "core/routines/ThreadSynchronizationContext.h"
#include "core/time/Time.h"
#include "engine/Log.h"

namespace ZelvoEngine {
namespace {

constexpr float BeatSeconds = 1;

// By index, since a pass may ask for a new world.
template <class Pass>
void InEachWorld(const std::vector<std::shared_ptr<ECSManager>>& worlds, Pass pass) {
    for (std::size_t i = 0; i < worlds.size(); ++i) Engine::Log::Guard([&] { pass(*worlds[i]); });
}

void OutputTree(const GameEntity& entity, const std::string& indent, std::string& text) {
    text += indent + entity.ToString() + '\n';
    for (const auto& child : entity.Children()) OutputTree(*child, indent + "  ", text);
}

}  // namespace

// `context` counts only when the world is made; for a `mapId` that already has one it is ignored.
ECSManager& ECSManager::GetECSManager(int mapId, ThreadSynchronizationContext* context) {
    auto& worlds = Worlds::Current().all_;
    for (const auto& world : worlds) {
        if (world->mapId_ == mapId) return *world;
    }
    return *worlds.emplace_back(
        new ECSManager(mapId, context ? *context : ThreadSynchronizationContext::Instance()));
}

void ECSManager::Initialize() {
    const auto worlds = Worlds::Current().all_;
    for (const auto& world : worlds) world->systems_.Initialize();
}

void ECSManager::Update() {
    auto& worlds = Worlds::Current();
    Time::Update();
    ThreadSynchronizationContext::Instance().Update();
    InEachWorld(worlds.all_, [](ECSManager& world) { world.context_.Update(); });
    InEachWorld(worlds.all_, [](ECSManager& world) { world.systems_.Execute(); });
    InEachWorld(worlds.all_, [](ECSManager& world) { world.systems_.Cleanup(); });

    worlds.curTime_ += std::max(Time::deltaTime(), 0.f);  // a clock set back must not hold up the beat
    // With frames of 0.4 s the beat comes at 1.2 s, and the extra 0.2 s is dropped.
    if (worlds.curTime_ >= BeatSeconds) {
        worlds.curTime_ = 0;  // a long pause gives one beat, not a burst of them
        InEachWorld(worlds.all_, [](ECSManager& world) { world.systems_.SecondUpdate(); });
    }

    InEachWorld(worlds.all_, [](ECSManager& world) { world.UpdateCoroutines(); });
}

void ECSManager::TryExecute(const Action& action) {
    Engine::Log::Guard(action);
}

ECSManager::~ECSManager() {
    // Weak pointers to this world no longer lock here, so `Destroy` skips `Forget`. Entities
    // already destroyed along with their parent return at once.
    for (const auto& entity : entities_.ToArray()) TryExecute([&] { entity->Destroy(); });
}

EntityPtr ECSManager::CreateEntity(const EntityPtr& parent, std::string name) {
    auto entity = std::make_shared<GameEntity>(weak_from_this(), nextCreationIndex_, std::move(name));
    // Throws on a destroyed parent, so it comes before the entity is registered and the index used
    // up.
    entity->SetParent(parent);
    ++nextCreationIndex_;
    entities_.Add(entity);
    Regroup(entity);
    return entity;
}

const EntitySet& ECSManager::GetGroup(SlotMask slots) {
    const auto [group, isNew] = groups_.try_emplace(slots);
    // Only a new group has to be filled from the existing entities. `Regroup` offers them to the
    // older groups too, where adding again changes nothing.
    if (isNew) entities_.Foreach([this](const EntityPtr& entity) { Regroup(entity); });
    // Map nodes do not move, so the reference stays valid when other groups are added.
    return group->second;
}

std::string ECSManager::ToString() const {
    std::string text;
    entities_.Foreach([&](const EntityPtr& entity) {
        if (!entity->parent()) OutputTree(*entity, "", text);
    });
    return text;
}

void ECSManager::Regroup(const EntityPtr& entity) {
    for (auto& [slots, group] : groups_) {
        if (entity->HasAll(slots)) group.Add(entity);
    }
}

void ECSManager::Forget(const GameEntity& entity) {
    for (auto& [slots, group] : groups_) group.Remove(entity);
    withRoutines_.Remove(entity);
    entities_.Remove(entity);
}

void ECSManager::UpdateCoroutines() {
    // Guarded one by one, so a failing coroutine does not hold back the other entities.
    withRoutines_.Foreach([](const EntityPtr& entity) { TryExecute([&] { entity->UpdateCoroutine(); }); });
}

}  // namespace ZelvoEngine
