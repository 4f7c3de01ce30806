#pragma once

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"

namespace ZelvoGame {

/// `Single` first destroys every root object that does not survive scene loads.
enum class LoadSceneMode { Single, Additive };

namespace ResourcesLoader {

/// Builds and destroys one named scene: a root object and whatever its builder puts below it.
class SceneLoader {
public:
    using Builder = std::function<void(const Engine::Node& root)>;

    SceneLoader(std::string key, Builder builder) : key_(std::move(key)), builder_(std::move(builder)) {}

    void LoadScene(LoadSceneMode mode);
    /// Does nothing unless the scene is loaded.
    void UnloadScene();

private:
    std::string key_;
    Builder builder_;
    Engine::Node scene_;
};

}  // namespace ResourcesLoader
}  // namespace ZelvoGame
