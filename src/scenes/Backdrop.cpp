/*
 * Instantiates a scene's template under the root of the constant pages and gives its "log" child a
 * log list before the caller gets the node for its own component.
 */
#include "scenes/Backdrop.h"

#include "engine/assets/Resources.h"
#include "scenes/LogView.h"
#include "ui/framework/UIManager.h"

Engine::Node ShowBackdrop(const std::string& name) {
    const auto look = Engine::Resources::Load<Engine::Template>("Scenes/" + name);
    if (!look) throw std::runtime_error("The template Scenes/" + name + " is missing");

    const auto root = Engine::GameObject::Instantiate(*look, UIManager::constPageList().root());
    root->Find("log")->AddComponent<LogView>();
    const auto stage = root->Find("stage");
    return stage ? stage : root;
}
