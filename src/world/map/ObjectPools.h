#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/Service.h"
#include "world/ecs/EntitySet.h"

namespace ZelvoEngine::Example::Map {

/// Keeps released entities by key and hands them out again, oldest first.
class ObjectPools : public Engine::Service<ObjectPools> {
public:
    static EntityPtr Get(const std::string& key, const std::function<EntityPtr()>& createFunc);
    /// Detaches `entity` and keeps it. One that `Get` did not hand out is ignored.
    static void Release(const EntityPtr& entity);

private:
    std::map<std::string, std::deque<EntityPtr>> free_;
    std::map<EntityPtr, std::string> inUse_;
};

}  // namespace ZelvoEngine::Example::Map
