/*
 * Sends each request to the loader of its key, which is made on first use, and adds pooling,
 * scenes and timers around the loaders. The pooled calls give ObjectPool a way to make a copy
 * through a loader when no idle one is at hand. Both sets of asset loaders age by the same tick,
 * but the unload calls reach just one of them. The static methods get at the shared state through
 * Current(), so the service must exist before they are used.
 */
#include "core/assets/AssetManager.h"

#include "engine/Log.h"

namespace ZelvoGame {
namespace {

constexpr float UnloadSeconds = 10;

}  // namespace

AssetManager::AssetManager() {
    // The loaders tick at the same interval as the idle lists of the pool.
    host_->InvokeRepeating([this] { OnePeerUpdateAssetLoader(); }, ObjectPool::TickSeconds,
                           ObjectPool::TickSeconds);
    host_->InvokeRepeating(Engine::Resources::UnloadUnusedAssets, UnloadSeconds, UnloadSeconds);
}

Engine::Node AssetManager::InstantiateByPool(const std::string& key, const Engine::Node& parent) {
    const auto instantiate = [&] { return Instantiate(key, parent); };
    return ObjectPool::GetObject(key, instantiate, parent);
}

Engine::Node AssetManager::Instantiate(const std::string& key, const Engine::Node& parent) {
    return Loader(key).Instantiate(parent);
}

Engine::Node AssetManager::InstantiateByResources(const std::string& key, const Engine::Node& parent) {
    return ResourcesAssetLoader(key).Instantiate(parent);
}

void AssetManager::InstantiateAsync(const std::string& key, NodeCallback callback,
                                    const Engine::Node& parent) {
    Loader(key).InstantiateAsync(std::move(callback), parent);
}

void AssetManager::InstantiateAsyncByPool(const std::string& key, NodeCallback callback,
                                          const Engine::Node& parent, bool worldPositionStays) {
    const auto useOrMake = [&](const Engine::Node& idle, const ObjectPool::AddPool& addPool) {
        if (idle) return callback(idle);
        // Captures by value, because it may run in the next frame, when this method's locals are
        // gone.
        const auto onMade = [addPool, callback](const Engine::Node& made) {
            // The pool has to know the copy before the caller gets it: the callback may release it
            // at once, and Release destroys an untracked object instead of keeping it.
            addPool(made);
            callback(made);
        };
        InstantiateAsync(key, onMade, parent);
    };
    ObjectPool::GetObjectAsync<Engine::GameObject>(key, useOrMake, parent, worldPositionStays);
}

void AssetManager::DefineScene(const std::string& key, ResourcesLoader::SceneLoader::Builder builder) {
    // Defining a key a second time replaces its builder.
    Current().key2SceneLoader_.insert_or_assign(key, ResourcesLoader::SceneLoader(key, std::move(builder)));
}

void AssetManager::LoadScene(const std::string& key, LoadSceneMode loadMode) {
    SceneLoader(key).LoadScene(loadMode);
}

void AssetManager::LoadSceneAsync(const std::string& key, Action callback, LoadSceneMode loadMode) {
    // The loader is looked up now, so an undefined key throws to the caller and not a frame later.
    // The reference stays good until then because a std::map does not move its elements and
    // nothing here erases them.
    InNextFrame([&loader = SceneLoader(key), callback, loadMode] {
        loader.LoadScene(loadMode);
        if (callback) callback();
    });
}

void AssetManager::UnloadScene(const std::string& key) {
    Engine::Log::Info(key);
    UnloadSceneAsync(key);
}

void AssetManager::UnloadSceneAsync(const std::string& key, Action callback) {
    InNextFrame([&loader = SceneLoader(key), callback] {
        loader.UnloadScene();
        if (callback) callback();
    });
}

void AssetManager::UnloadAsset(const std::string& key, bool force) {
    // Loader() would make a new loader for an unknown key, so such keys are turned away first.
    if (!Current().key2AssetLoader_.contains(key)) return;
    // Idle copies made by the loader are registered as its users too. Left alive, they would make
    // Release treat the asset as in use.
    ObjectPool::Clear(key);
    Loader(key).Release(force);
}

void AssetManager::UnloadAssetsByStartsWith(std::string_view prefix, bool force) {
    // UnloadAsset neither adds nor removes entries of this map, so calling it inside the loop is
    // allowed. An empty prefix matches every key.
    for (const auto& [key, loader] : Current().key2AssetLoader_) {
        if (key.starts_with(prefix)) UnloadAsset(key, force);
    }
}

void AssetManager::UnloadAllAsset(bool force) {
    // Unlike the overload for one key, this also destroys the copies that are still handed out.
    ObjectPool::Clear();
    for (auto& [key, loader] : Current().key2AssetLoader_) loader.Release(force);
}

ResourcesLoader::AssetLoader& AssetManager::Loader(const std::string& key) {
    // The key is given twice: once for the map, once as the path of the new loader. If the key
    // exists, try_emplace builds nothing and returns the existing entry.
    return Current().key2AssetLoader_.try_emplace(key, key, *Current().host_).first->second;
}

ResourcesLoader::AssetLoader& AssetManager::ResourcesAssetLoader(const std::string& key) {
    // A path that is requested through both maps has two loaders, each with its own countdown and
    // users.
    return Current().key2ResourcesAssetLoader_.try_emplace(key, key, *Current().host_).first->second;
}

ResourcesLoader::SceneLoader& AssetManager::SceneLoader(const std::string& key) {
    auto& loaders = Current().key2SceneLoader_;
    if (!loaders.contains(key)) throw std::out_of_range("No scene is called " + key);
    return loaders.at(key);
}

void AssetManager::InNextFrame(Action action) {
    Current().host_->Invoke(std::move(action), 0);
}

void AssetManager::OnePeerUpdateAssetLoader() {
    for (auto& [key, loader] : key2ResourcesAssetLoader_) loader.OnePeerUpdateAssetLoader();
    for (auto& [key, loader] : key2AssetLoader_) loader.OnePeerUpdateAssetLoader();
}

}  // namespace ZelvoGame
