/*
 * Places a new mark under its own object at the pointer position whenever button 0 goes down, and
 * hands it to the asset manager for release after MarkTime.
 */
#include "ui/widgets/ClickEffect.h"

#include "core/assets/AssetManager.h"
#include "engine/devices/Input.h"

namespace {

constexpr float MarkTime = 3;

}  // namespace

void ClickEffect::Update() {
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    auto mark = ZelvoGame::AssetManager::InstantiateByCustom(*RequireTemplate("effAsset"), gameObject());
    mark->SetPosition(Engine::Input::MousePosition());
    ZelvoGame::AssetManager::Release(mark, MarkTime);
}
