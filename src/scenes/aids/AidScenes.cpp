/*
 * Places each component on its backdrop and adds a Hotkey to the same object, so that a key press
 * sets off the operation.
 */
#include "scenes/aids/AidScenes.h"

#include <fmt/format.h>

#include "client/phone/DevelopmentAids.h"
#include "engine/Log.h"
#include "scenes/Backdrop.h"
#include "scenes/Hotkey.h"
#include "store/DataManagerTest.h"

namespace {

void LogStoredRoles() {
    for (const auto& role : SqlManager::Select<GameLogic::DB_Role>())
        Engine::Log::Info(fmt::format("角色:{} guid:{}", role.name.value_or(""), role.guid));
}

}  // namespace

void OpenRewardAdMono(const SceneOptions&) {
    const auto advert = PlaceOnBackdrop<RewardAdMono>();
    // The action captures the handle, so the key works on the very component that was placed
    // above.
    advert->gameObject()->AddComponent<Hotkey>('L', [advert] { advert->LoadRewardedAd(); });
}

void OpenDataManagerTest(const SceneOptions&) {
    PlaceOnBackdrop<DataManagerTest>()->gameObject()->AddComponent<Hotkey>('R', LogStoredRoles);
}
