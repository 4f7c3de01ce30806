#pragma once

#include <QObject>

#include "platform/Window.h"

class QKeyEvent;
class QMouseEvent;

namespace Platform {

/// Reports the window's pointer and keys to the engine's `Input`. The items get them all the same.
class InputRelay final : public QObject {
public:
    explicit InputRelay(Window& window);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void Report(const QMouseEvent& event);
    void Report(const QKeyEvent& event);
    bool IsTyping() const;

    Window& window_;
};

}  // namespace Platform
