#include "platform/views/SignalRelay.h"

#include <mutex>

#include "engine/Log.h"
#include "platform/GameTurn.h"

namespace Platform {

SignalRelay::SignalRelay(const QObject& sender, const QMetaMethod& signal, Action handler)
    : handler_(std::move(handler)) {
    connect(&sender, signal, this, staticMetaObject.method(staticMetaObject.indexOfSlot("Run()")));
}

void SignalRelay::Run() {
    // The handler is the game's code, run between frames as often as in them.
    const std::lock_guard turn(GameTurn());
    Engine::Log::Guard(Action(handler_));
}

}  // namespace Platform
