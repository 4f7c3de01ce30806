#pragma once

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// Handing in tasks. They are given out by the daily reset, so taking and dropping one do nothing.
class TaskHandle final : public BaseHandle {
    void BindEvent() override;

    GameProtocol::CS_TASK_RECEIVE_RSP TASK_RECEIVE(const GameProtocol::CS_TASK_RECEIVE_REQ& req);
    GameProtocol::CS_TASK_GIVEUP_RSP TASK_GIVEUP(const GameProtocol::CS_TASK_GIVEUP_REQ& req);
    GameProtocol::CS_TASK_COMPLETE_RSP TASK_COMPLETE(const GameProtocol::CS_TASK_COMPLETE_REQ& req);

    static bool IsComplete(const DB_Task& task);
};

}  // namespace GameLogic
