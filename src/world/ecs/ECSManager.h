#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Action.h"
#include "engine/Service.h"
#include "world/ecs/GameEntity.h"
#include "world/ecs/GameSystems.h"
#include "world/ecs/Mark.h"

namespace ZelvoEngine {

class ThreadSynchronizationContext;

/// The entity-component world of one map, and the static driver that advances all worlds together.
class ECSManager : public std::enable_shared_from_this<ECSManager> {
public:
    /// Owns the worlds. The static functions below need one.
    class Worlds : public Engine::Service<Worlds> {
        friend ECSManager;

        std::vector<std::shared_ptr<ECSManager>> all_;  // in order of creation
        float curTime_ = 0;                             // seconds gathered toward the next beat
    };

    /// The world of `mapId`, made on first request. It drains `context`, or else the main thread's.
    static ECSManager& GetECSManager(int mapId, ThreadSynchronizationContext* context = nullptr);
    static ECSManager& Default() { return GetECSManager(1); }

    static void Initialize();
    /// One frame of every world. A failure is logged and ends only that world's pass.
    static void Update();
    static void TryExecute(const Action& action);

    ~ECSManager();

    template <class T>
    T& AddSystem() {
        auto system = std::make_unique<T>();
        auto& added = *system;
        systems_.Add(std::move(system));
        added.BindManager(*this);
        return added;
    }

    template <class T>
    T& GetSingleComponent() {
        auto& component = singleComponents_[typeid(T)];
        if (!component) {
            component = std::make_unique<T>();
            component->BindManager(*this);
        }
        return static_cast<T&>(*component);
    }

    /// Lets the systems of class `T` run although they do not update by themselves.
    template <class T>
    void OpenSystemUpdate() {
        mark.SetBool(typeid(T), true);
    }

    EntityPtr CreateEntity(const EntityPtr& parent, std::string name);
    std::vector<EntityPtr> GetAllGameEntities() const { return entities_.ToArray(); }
    /// The entities that fill all of `slots`, kept current for as long as the world lives.
    const EntitySet& GetGroup(SlotMask slots);

    /// The tree of entities, one on each line.
    std::string ToString() const;

    Mark mark;

private:
    friend GameEntity;

    ECSManager(int mapId, ThreadSynchronizationContext& context) : mapId_(mapId), context_(context) {}

    void Regroup(const EntityPtr& entity);
    void Forget(const GameEntity& entity);
    void UpdateCoroutines();

    int mapId_;
    ThreadSynchronizationContext& context_;
    int nextCreationIndex_ = 0;
    EntitySet entities_;
    EntitySet withRoutines_;  // the few that ever started one: a frame need not visit the others
    std::map<SlotMask, EntitySet> groups_;
    std::map<std::type_index, std::unique_ptr<SingleComponent>> singleComponents_;
    GameSystems systems_;
};

}  // namespace ZelvoEngine
