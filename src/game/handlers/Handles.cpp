/*
 * Builds the full set of request handlers for a session. Each call makes new objects, and they
 * answer nothing until Init has given them their session and bound their requests. A new handler
 * class must be added to this list, along with its header, to be created with the others.
 */
#include "game/GameSession.h"
#include "game/handlers/AlchemyHandle.h"
#include "game/handlers/BattleHandle.h"
#include "game/handlers/BattlePlanHandle.h"
#include "game/handlers/EquipHandle.h"
#include "game/handlers/ForgingHandle.h"
#include "game/handlers/GongFaHandle.h"
#include "game/handlers/ItemHandle.h"
#include "game/handlers/MapHandle.h"
#include "game/handlers/PetHandle.h"
#include "game/handlers/PlantHandle.h"
#include "game/handlers/RankHandle.h"
#include "game/handlers/RoleHandle.h"
#include "game/handlers/ShareHandle.h"
#include "game/handlers/ShopHandle.h"
#include "game/handlers/SkillHandle.h"
#include "game/handlers/TaskHandle.h"
#include "game/handlers/TestHandle.h"
#include "game/handlers/TowerHandle.h"
#include "game/handlers/UserHandle.h"

namespace GameLogic {

// The caller owns the handlers, and the virtual destructor of BaseHandle lets them be deleted
// through the base pointer. They hold a plain pointer to the session, so they must not be used
// after it is gone. As each lives on the heap, the address it passes on when binding stays the
// same even if the vector moves.
std::vector<std::unique_ptr<BaseHandle>> GameSession::GetHandles() {
    std::vector<std::unique_ptr<BaseHandle>> handles;
    handles.push_back(std::make_unique<TestHandle>());
    handles.push_back(std::make_unique<AlchemyHandle>());
    handles.push_back(std::make_unique<BattleHandle>());
    handles.push_back(std::make_unique<PlantHandle>());
    handles.push_back(std::make_unique<UserHandle>());
    handles.push_back(std::make_unique<RoleHandle>());
    handles.push_back(std::make_unique<MapHandle>());
    handles.push_back(std::make_unique<EquipHandle>());
    handles.push_back(std::make_unique<ForgingHandle>());
    handles.push_back(std::make_unique<GongFaHandle>());
    handles.push_back(std::make_unique<SkillHandle>());
    handles.push_back(std::make_unique<ItemHandle>());
    handles.push_back(std::make_unique<ShopHandle>());
    handles.push_back(std::make_unique<TaskHandle>());
    handles.push_back(std::make_unique<BattlePlanHandle>());
    handles.push_back(std::make_unique<PetHandle>());
    handles.push_back(std::make_unique<ShareHandle>());
    handles.push_back(std::make_unique<TowerHandle>());
    handles.push_back(std::make_unique<RankHandle>());
    return handles;
}

}  // namespace GameLogic
