/*
 * Builds the interface's root and the layers under it. Create loads the canvas template, attaches
 * the tip, light and save notice components to its children and returns a handle to the new
 * UISystem; Init then makes the page layers.
 */
#include "ui/framework/UISystem.h"

#include <fmt/format.h>

#include "client/GameLight.h"
#include "engine/assets/Resources.h"
#include "ui/framework/SaveNotice.h"
#include "ui/framework/TipCanvas.h"

Engine::Handle<UISystem> UISystem::Create() {
    const auto canvas = Engine::Resources::Load<Engine::Template>("UICanvas");
    if (!canvas) throw std::runtime_error("The template UICanvas is missing");

    const auto root = Engine::GameObject::Instantiate(*canvas);
    root->SetName("UISystem");
    // Keeps the root alive when another scene is loaded.
    root->DontDestroyOnLoad();
    root->Find("tips")->AddComponent<ZelvoGame::TipCanvas>();
    root->Find("light")->AddComponent<GameLight>();
    root->Find("saveNotice")->AddComponent<SaveNotice>();
    return root->AddComponent<UISystem>();
}

std::vector<Node> UISystem::Init(int count) {
    std::vector<Node> layers;
    for (int number = 1; number <= count; ++number) {
        layers.push_back(Engine::GameObject::Instantiate(*RequireTemplate("pageLayer"), gameObject()));
        layers.back()->SetName(fmt::format("Layer_{}", number));
    }
    return layers;
}
