/*
 * Keeps released objects for reuse instead of destroying them. handedOut_ records the objects in
 * use by instance id, and path2ObjectList_ holds the idle ones by path. An object moves from an
 * idle list to the record when it is handed out, and Release moves it back after a delay. Each
 * hand-out gets a new number, by which a delayed release sees whether the object has changed hands
 * since. Timers clear idle lists that have gone unused and forget objects that were destroyed
 * elsewhere.
 */
#include "core/assets/ObjectPool.h"

#include "core/services/EngineExtend.h"
#include "core/time/Timer.h"

namespace ZelvoGame {
namespace {

using EngineExtend::NodeOf;

constexpr float RefreshSeconds = 5;

void DestroyWithNode(const ObjectPool::Pooled& object) {
    if (const auto node = NodeOf(object)) node->Destroy();
}

// For a component just the component is destroyed and its node stays; any other object goes
// together with its node.
void DestroyAlone(const ObjectPool::Pooled& object) {
    if (const auto component = object.As<Engine::Component>()) return component->Destroy();
    DestroyWithNode(object);
}

}  // namespace

ObjectPool::ObjectPool() {
    host_->InvokeRepeating([this] { OnePeerUpdateAssetLoader(); }, TickSeconds, TickSeconds);
    host_->InvokeRepeating([this] { RefreshUseList(); }, RefreshSeconds, RefreshSeconds);
}

void ObjectPool::Release(const Pooled& object, float time) {
    auto& pool = Current();
    if (!object) return;
    // Without its host node the pool has nothing to run the delay on and no parent for idle
    // objects.
    if (!pool.host_.node()) return DestroyAlone(object);

    const auto handOut = pool.HandOutOf(object);
    Timer::Wait(*pool.host_, time, [&pool, object, handOut] {
        // Suppose hand-out 7 is released with a delay, but an earlier release puts the object back
        // and it goes out again as 8. The numbers differ, so this release does nothing and the new
        // user keeps the object. If it is still idle, its number is 0, which differs as well.
        if (!object || pool.HandOutOf(object) != handOut) return;
        if (handOut == 0) return DestroyAlone(object);
        pool.PutBack(object);
    });
}

void ObjectPool::Clear(const std::string& path) {
    auto& lists = Current().path2ObjectList_;
    if (const auto list = lists.find(path); list != lists.end()) list->second.Clear();
}

void ObjectPool::Clear() {
    auto& pool = Current();
    pool.host_->StopAllCoroutines();
    for (const auto& [id, agent] : std::exchange(pool.handedOut_, {})) DestroyWithNode(agent.asset);
    for (auto& [path, list] : pool.path2ObjectList_) list.Clear();
}

void ObjectPool::AssetList::Clear() {
    // The list is emptied before anything is destroyed, so code that runs during a Destroy and
    // calls the pool cannot change the list being walked.
    for (const auto& object : std::exchange(cache, {})) DestroyWithNode(object);
}

ObjectPool::Pooled ObjectPool::TakeIdle(const std::string& path) {
    const auto found = path2ObjectList_.find(path);
    if (found == path2ObjectList_.end() || found->second.cache.empty()) return {};
    auto& list = found->second;
    const auto oldest = list.cache.front();
    list.cache.pop_front();
    // Taking one object restarts the countdown for the rest of the list.
    list.curActiveTime = ActiveTime;
    return oldest;
}

void ObjectPool::Track(const std::string& path, const Pooled& object) {
    // Tracking an object again overwrites its entry, and the new number makes releases still
    // waiting from an earlier hand-out void.
    handedOut_[object->GetInstanceID()] = {path, object, ++handOutCount_};
}

void ObjectPool::HandOut(const std::string& path, const Pooled& object, const Engine::Node& parent) {
    Track(path, object);
    const auto node = NodeOf(object);
    node->SetParent(parent);
    node->SetActive(true);
}

// 0 stands for an object that the pool does not track at the moment.
std::uint64_t ObjectPool::HandOutOf(const Pooled& object) const {
    const auto found = handedOut_.find(object->GetInstanceID());
    return found == handedOut_.end() ? 0 : found->second.handOut;
}

void ObjectPool::PutBack(const Pooled& object) {
    // The object must be tracked, as the path of its idle list is read from this entry below.
    // Release checks that just before the call.
    const auto entry = handedOut_.extract(object->GetInstanceID());
    const auto node = NodeOf(object);
    node->SetActive(false);
    if (!node) return;  // One of its components has destroyed it on being disabled.
    node->SetParent(host_.node());

    auto& list = path2ObjectList_[entry.mapped().path];
    list.cache.push_back(object);
    list.curActiveTime = ActiveTime;
}

void ObjectPool::OnePeerUpdateAssetLoader() {
    for (auto& [path, list] : path2ObjectList_) {
        // The countdown belongs to the whole list, so all its idle objects go at once. An empty
        // list does not count down.
        if (!list.cache.empty() && --list.curActiveTime <= 0) list.Clear();
    }
}

void ObjectPool::RefreshUseList() {
    // The handle of a destroyed object tests as null; without this sweep, objects that were never
    // released would leave their entries behind.
    std::erase_if(handedOut_, [](const auto& entry) { return !entry.second.asset; });
}

}  // namespace ZelvoGame
