/*
 * Reuses entities through two maps: one queues idle entities under their key, the other remembers
 * the key of each one handed out. `Get` moves an entity from the first to the second and `Release`
 * moves it back.
 */
#include "world/map/ObjectPools.h"

#include "world/ecs/GameEntity.h"

namespace ZelvoEngine::Example::Map {

EntityPtr ObjectPools::Get(const std::string& key, const std::function<EntityPtr()>& createFunc) {
    auto& pools = Current();
    auto& waiting = pools.free_[key];
    while (!waiting.empty() && !waiting.front()->IsAlive()) waiting.pop_front();

    EntityPtr entity;
    if (waiting.empty()) {
        entity = createFunc();
        if (!entity) throw std::logic_error("对象池无法创建实体:" + key);
    } else {
        entity = waiting.front();
        waiting.pop_front();
    }
    pools.inUse_[entity] = key;
    return entity;
}

void ObjectPools::Release(const EntityPtr& entity) {
    auto& pools = Current();
    // Taking the entry out also makes a second `Release` of the same entity do nothing, so it
    // can't be queued twice.
    const auto use = pools.inUse_.extract(entity);
    if (!use) return;
    entity->SetParent(nullptr);
    pools.free_[use.mapped()].push_back(entity);
}

}  // namespace ZelvoEngine::Example::Map
