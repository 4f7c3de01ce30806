#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"

namespace ZelvoGame::ResourcesLoader {

/// The name under which a path is loaded: all that stands before its last dot.
std::string ResourceName(const std::string& path);

/// Holds the asset of one path. Ten ticks after the last load it lets go, unless an object made from the
/// asset or tied to it is alive then. An asset that has been loaded asynchronously is held for good.
class AssetLoader {
public:
    /// In ticks of one second.
    static constexpr int ActiveTime = 10;

    /// `runner` runs the asynchronous loads, and must not outlive the loader.
    AssetLoader(std::string path, Engine::Component& runner);

    /// Null if the asset is missing, which is logged, or if the asset being held is no `T`.
    template <class T>
    std::shared_ptr<T> LoadAsset(const Engine::Node& refGo = {}) {
        return std::dynamic_pointer_cast<T>(Load(IsA<T>, refGo));
    }

    /// Calls back at once if the asset is held, and otherwise in the next frame.
    template <class T>
    void LoadAssetAsync(std::function<void(std::shared_ptr<T>)> callback, const Engine::Node& refGo = {}) {
        LoadAsync(IsA<T>, refGo, [this, callback] { callback(std::dynamic_pointer_cast<T>(asset_)); });
    }

    /// The asynchronous load as a routine.
    template <class T>
    Engine::Routine TemplateLoad(const Engine::Node& refGo = {}) {
        return Request(IsA<T>, refGo, {});
    }

    /// Throws if the path names no template.
    Engine::Node Instantiate(const Engine::Node& parent);
    void InstantiateAsync(std::function<void(Engine::Node)> callback, const Engine::Node& parent);

    /// One tick.
    void OnePeerUpdateAssetLoader();
    /// Lets go now. An asset in use is logged, and kept unless `force` is set.
    void Release(bool force);

private:
    using TypeTest = bool (*)(const Engine::Asset*);

    template <class T>
    static bool IsA(const Engine::Asset* asset) {
        return dynamic_cast<const T*>(asset) != nullptr;
    }

    std::shared_ptr<Engine::Asset> Load(TypeTest isWanted, const Engine::Node& refGo);
    void LoadAsync(TypeTest isWanted, const Engine::Node& refGo, Action done);
    Engine::Routine Request(TypeTest isWanted, Engine::Node refGo, Action done);
    void TryAddRef(const Engine::Node& object);
    bool IsUsed();
    void Drop();

    std::string path_;
    Engine::Handle<Engine::Component> runner_;
    std::shared_ptr<Engine::Asset> asset_;
    std::vector<Engine::Node> refs_;
    int curActiveTime_ = ActiveTime;
    bool isRequested_ = false;
};

}  // namespace ZelvoGame::ResourcesLoader
