/*
 * Loads the asset of one path on demand, shares it between callers and drops it after a countdown.
 * Load restarts the countdown and registers the given node as a user of the asset. Each tick
 * lowers the count, and when it reaches zero the asset goes unless a registered node is still
 * alive. Asynchronous requests wait one frame and then take the same way through Load.
 */
#include "core/assets/AssetLoader.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/assets/Resources.h"

namespace ZelvoGame::ResourcesLoader {

std::string ResourceName(const std::string& path) {
    // "Atlas/Icon.spriteatlas" gives "Atlas/Icon". Without a dot, rfind returns npos and the whole
    // path is kept.
    return path.substr(0, path.rfind('.'));
}

AssetLoader::AssetLoader(std::string path, Engine::Component& runner)
    : path_(std::move(path)), runner_(&runner) {}

std::shared_ptr<Engine::Asset> AssetLoader::Load(TypeTest isWanted, const Engine::Node& refGo) {
    curActiveTime_ = ActiveTime;
    TryAddRef(refGo);
    // A held asset is returned without testing its type; LoadAsset's cast turns a mismatch into
    // null.
    if (asset_) return asset_;

    auto loaded = Engine::Resources::Load<Engine::Asset>(ResourceName(path_));
    // A failed load stores nothing, so the next call tries again.
    if (isWanted(loaded.get())) {
        asset_ = std::move(loaded);
    } else {
        Engine::Log::Error("资源加载失败:" + path_);
    }
    return asset_;
}

void AssetLoader::LoadAsync(TypeTest isWanted, const Engine::Node& refGo, Action done) {
    if (asset_) {
        Load(isWanted, refGo);
        done();
    } else {
        runner_->StartCoroutine(Request(isWanted, refGo, std::move(done)));
    }
}

// The node is taken by value because the routine goes on after the caller's reference may be gone.
Engine::Routine AssetLoader::Request(TypeTest isWanted, Engine::Node refGo, Action done) {
    // Stays set, so from here on neither the ticks nor Release let the asset go.
    isRequested_ = true;
    co_await Engine::NextFrame();
    Load(isWanted, refGo);
    if (done) done();
}

Engine::Node AssetLoader::Instantiate(const Engine::Node& parent) {
    const auto source = LoadAsset<Engine::Template>();
    if (!source) throw std::runtime_error("No template at " + path_);
    const auto copy = Engine::GameObject::Instantiate(*source, parent);
    // The copy counts as a user, which keeps the asset held while the copy lives.
    TryAddRef(copy);
    return copy;
}

void AssetLoader::InstantiateAsync(std::function<void(Engine::Node)> callback, const Engine::Node& parent) {
    LoadAsync(IsA<Engine::Template>, {}, [this, callback, parent] { callback(Instantiate(parent)); });
}

void AssetLoader::OnePeerUpdateAssetLoader() {
    if (isRequested_ || curActiveTime_ <= 0) return;
    // Use is checked just once per countdown, on the step from 1 to 0. An asset in use at that
    // tick stays until a new load restarts the count or Release is called.
    if (--curActiveTime_ == 0 && !IsUsed()) Drop();
}

void AssetLoader::Release(bool force) {
    if (isRequested_) return;
    if (IsUsed()) {
        Engine::Log::Error("资源正在使用中:" + refs_.front()->Name());
        if (!force) return;
    }
    Drop();
}

void AssetLoader::TryAddRef(const Engine::Node& object) {
    // Pruning here too keeps the list short for a template that is copied without a pause.
    std::erase(refs_, Engine::Node());
    if (object && std::ranges::find(refs_, object) == refs_.end()) refs_.push_back(object);
}

bool AssetLoader::IsUsed() {
    std::erase(refs_, Engine::Node());
    return !refs_.empty();
}

void AssetLoader::Drop() {
    asset_.reset();
    refs_.clear();
    Engine::Resources::UnloadUnusedAssets();
}

}  // namespace ZelvoGame::ResourcesLoader
