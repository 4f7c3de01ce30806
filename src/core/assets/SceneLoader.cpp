/*
 * Creates a scene's root object, remembers it for unloading and lets the builder fill it; single
 * mode unloads before the new root exists.
 */
#include "core/assets/SceneLoader.h"

#include "engine/scene/Scene.h"

namespace ZelvoGame::ResourcesLoader {

void SceneLoader::LoadScene(LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) Engine::Scene::Unload();
    scene_ = Engine::GameObject::Create(key_);
    builder_(scene_);
}

void SceneLoader::UnloadScene() {
    if (scene_) scene_->Destroy();
}

}  // namespace ZelvoGame::ResourcesLoader
