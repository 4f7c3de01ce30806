#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "core/services/ServiceObject.h"
#include "engine/Service.h"

namespace ZelvoGame {

/// Recycles scene objects by key. A pooled object may also be a component, and then its scene object travels
/// with it. The idle objects of a key are destroyed once nobody has used the key for ten seconds.
class ObjectPool : public Engine::Service<ObjectPool> {
public:
    using Pooled = Engine::Handle<Engine::Object>;
    /// Makes an object count as handed out, as it is.
    using AddPool = std::function<void(const Pooled&)>;

    static constexpr float TickSeconds = 1;
    /// In ticks.
    static constexpr int ActiveTime = 10;

    ObjectPool();

    /// The oldest idle object of `path`, or else the handle that `instantiate` returns; active under
    /// `parent`.
    template <class Instantiate>
    static auto GetObject(const std::string& path, Instantiate instantiate, const Engine::Node& parent) {
        using T = std::remove_reference_t<decltype(*instantiate())>;
        auto object = Current().TakeIdle(path).As<T>();
        if (!object) object = instantiate();
        Current().HandOut(path, object, parent);
        return object;
    }

    /// Calls `action` with an idle object, or else with none and the means to register a new one later.
    template <class T>
    static void GetObjectAsync(const std::string& path,
                               const std::function<void(Engine::Handle<T>, AddPool)>& action,
                               const Engine::Node& parent, bool /*worldPositionStays*/ = false) {
        if (const auto object = Current().TakeIdle(path).As<T>()) {
            Current().HandOut(path, object, parent);
            action(object, {});
        } else {
            action({}, [path](const Pooled& made) { Current().Track(path, made); });
        }
    }

    /// Takes the object back after `time` seconds of game time, unless it has changed hands by then. An
    /// object that is not handed out is destroyed instead.
    static void Release(const Pooled& object, float time = 0);

    /// Destroys the idle objects of one key.
    static void Clear(const std::string& path);
    /// Destroys every object, idle or handed out.
    static void Clear();

private:
    struct AssetAgent {
        std::string path;
        Pooled asset;
        /// Tells this hand-out from earlier and later ones of the same object.
        std::uint64_t handOut = 0;
    };

    struct AssetList {
        std::deque<Pooled> cache;
        int curActiveTime = ActiveTime;

        void Clear();
    };

    Pooled TakeIdle(const std::string& path);
    void Track(const std::string& path, const Pooled& object);
    void HandOut(const std::string& path, const Pooled& object, const Engine::Node& parent);
    /// 0 for an object that is not handed out.
    std::uint64_t HandOutOf(const Pooled& object) const;
    void PutBack(const Pooled& object);
    void OnePeerUpdateAssetLoader();
    void RefreshUseList();

    std::map<std::string, AssetList> path2ObjectList_;
    std::unordered_map<std::int64_t, AssetAgent> handedOut_;  // By instance identifier.
    std::uint64_t handOutCount_ = 0;
    ServiceObject host_{"ObjectPool"};
};

}  // namespace ZelvoGame
