#include "platform/views/SignalRelay.h"

#include "engine/Log.h"

namespace Platform {

SignalRelay::SignalRelay(const QObject& sender, const QMetaMethod& signal, Action handler)
    : handler_(std::move(handler)) {
    connect(&sender, signal, this, staticMetaObject.method(staticMetaObject.indexOfSlot("Run()")));
}

void SignalRelay::Run() {
    Engine::Log::Guard(Action(handler_));
}

}  // namespace Platform
