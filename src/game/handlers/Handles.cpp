#include "game/GameSession.h"
#include "game/handlers/UserHandle.h"

namespace GameLogic {

std::vector<std::unique_ptr<BaseHandle>> GameSession::GetHandles() {
    std::vector<std::unique_ptr<BaseHandle>> handles;
    handles.push_back(std::make_unique<UserHandle>());
    return handles;
}

}  // namespace GameLogic
