#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/assets/AssetLoader.h"
#include "core/assets/ObjectPool.h"
#include "core/assets/SceneLoader.h"
#include "core/services/EngineExtend.h"
#include "engine/assets/Resources.h"

namespace ZelvoGame {

/// The way to every table, template, picture and sound. Each path has a loader, which keeps its asset for a
/// while after the last use; the path's extension only serves to tell keys apart.
class AssetManager : public Engine::Service<AssetManager> {
public:
    using NodeCallback = std::function<void(Engine::Node)>;

    /// Ends the path of every template.
    static constexpr const char* TemplateExtension = ".qml";

    AssetManager();

    /// Null if the asset is missing, which is logged, or is no `T`.
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& key) {
        return Loader(key).LoadAsset<T>();
    }
    /// Through a second set of loaders, which the unload operations leave alone.
    template <class T>
    static std::shared_ptr<T> LoadAssetByResources(const std::string& key) {
        return ResourcesAssetLoader(key).LoadAsset<T>();
    }

    /// A copy of the template at `key`, active under `parent`. A missing template throws.
    static Engine::Node InstantiateByPool(const std::string& key, const Engine::Node& parent);
    /// A pooled copy of a template that the caller holds: the scene object, or its component `T`.
    template <class T = Engine::GameObject>
    static Engine::Handle<T> InstantiateByCustom(const Engine::Template& asset, const Engine::Node& parent) {
        const auto instantiate = [&] { return EngineExtend::Instantiate<T>(asset, parent); };
        return ObjectPool::GetObject(std::to_string(asset.GetInstanceID()), instantiate, parent);
    }
    /// Hands the object back to the pool after `time` seconds, and clears the caller's handle now.
    template <class T>
    static void Release(Engine::Handle<T>& object, float time = 0) {
        ObjectPool::Release(std::exchange(object, {}), time);
    }

    // Copies that the pool does not know.
    static Engine::Node Instantiate(const std::string& key, const Engine::Node& parent);
    static Engine::Node InstantiateByResources(const std::string& key, const Engine::Node& parent);

    // These call back at once with what is at hand, and otherwise in the next frame.
    template <class T>
    static void LoadAssetAsync(const std::string& key, std::function<void(std::shared_ptr<T>)> callback,
                               const Engine::Node& refGo = {}) {
        Loader(key).LoadAssetAsync<T>(std::move(callback), refGo);
    }
    static void InstantiateAsync(const std::string& key, NodeCallback callback, const Engine::Node& parent);
    static void InstantiateAsyncByPool(const std::string& key, NodeCallback callback,
                                       const Engine::Node& parent, bool worldPositionStays = false);

    /// Every `T` below the folder `key`. No loader keeps them.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAssets(const std::string& key) {
        return Engine::Resources::LoadAll<T>(ResourcesLoader::ResourceName(key));
    }
    template <class T>
    static void LoadAssetsAsync(const std::string& key,
                                std::function<void(std::vector<std::shared_ptr<T>>)> callback) {
        InNextFrame([key, callback] { callback(LoadAssets<T>(key)); });
    }

    /// Scenes are built by code. The operations below throw for a key that has not been defined.
    static void DefineScene(const std::string& key, ResourcesLoader::SceneLoader::Builder builder);
    static void LoadScene(const std::string& key, LoadSceneMode loadMode = LoadSceneMode::Single);
    static void LoadSceneAsync(const std::string& key, Action callback,
                               LoadSceneMode loadMode = LoadSceneMode::Single);
    /// Both take effect in the next frame.
    static void UnloadScene(const std::string& key);
    static void UnloadSceneAsync(const std::string& key, Action callback = {});

    // These destroy the pooled copies first. An asset that is still in use stays unless `force` is set.
    static void UnloadAsset(const std::string& key, bool force = false);
    static void UnloadAssetsByStartsWith(std::string_view prefix, bool force = false);
    static void UnloadAllAsset(bool force = false);

private:
    using Loaders = std::map<std::string, ResourcesLoader::AssetLoader>;

    static ResourcesLoader::AssetLoader& Loader(const std::string& key);
    static ResourcesLoader::AssetLoader& ResourcesAssetLoader(const std::string& key);
    static ResourcesLoader::SceneLoader& SceneLoader(const std::string& key);
    static void InNextFrame(Action action);
    void OnePeerUpdateAssetLoader();

    Loaders key2AssetLoader_;
    Loaders key2ResourcesAssetLoader_;
    std::map<std::string, ResourcesLoader::SceneLoader> key2SceneLoader_;
    ServiceObject host_{"AssetManager"};
};

}  // namespace ZelvoGame
