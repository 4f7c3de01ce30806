#pragma once

#include <QMetaMethod>
#include <QObject>

#include "engine/Action.h"

namespace Platform {

/// Runs an action on a signal that is known only by name. No exception passes from it into Qt.
class SignalRelay final : public QObject {
    Q_OBJECT

public:
    SignalRelay(const QObject& sender, const QMetaMethod& signal, Action handler);

private Q_SLOTS:
    void Run();

private:
    Action handler_;
};

}  // namespace Platform
