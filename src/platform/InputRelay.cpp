/*
 * Filters the window's events and passes pointer moves, button changes and key presses to the
 * engine's `Input`, if one exists. Events then go on to the items, except a double click while no
 * text item has the focus.
 */
#include "platform/InputRelay.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <bit>

#include "engine/devices/Input.h"
#include "platform/views/Values.h"

namespace Platform {
namespace {

using Engine::Input;
using Engine::Key;

std::optional<Key> KeyOf(int code) {
    switch (code) {
        case Qt::Key_Enter:
        case Qt::Key_Return: return Key::Return;
        case Qt::Key_Escape: return Key::Escape;
        case Qt::Key_Left: return Key::Left;
        case Qt::Key_Up: return Key::Up;
        case Qt::Key_Right: return Key::Right;
        case Qt::Key_Down: return Key::Down;
        default: break;
    }
    // From space to Z, Qt's codes equal ASCII, so the A key gives 65 whether or not Shift is held.
    if (code >= Qt::Key_Space && code <= Qt::Key_Z) return Key{code};
    return {};
}

}  // namespace

InputRelay::InputRelay(Window& window) : window_(window) {
    window.installEventFilter(this);
}

bool InputRelay::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: Report(static_cast<QMouseEvent&>(*event)); return false;
        case QEvent::KeyPress: Report(static_cast<QKeyEvent&>(*event)); return false;
        // Two quick taps are two taps, but a button that hears of a double click drops the second.
        case QEvent::MouseButtonDblClick: return !IsTyping();
        default: return false;
    }
}

void InputRelay::Report(const QMouseEvent& event) {
    if (!Input::Exists()) return;
    auto& input = Input::Current();
    // The pointer moves first, so that a press or release counts at its own position.
    input.MovePointer(FromCanvas(window_.Canvas().mapFromScene(event.position())));
    // The flag's bit position is the button number: left 1 gives 0, right 2 gives 1, middle 4
    // gives 2. A move carries no button and gives 32, which goes unused.
    const int button = std::countr_zero(static_cast<unsigned>(event.button()));
    if (event.type() == QEvent::MouseButtonPress) input.PressButton(button);
    if (event.type() == QEvent::MouseButtonRelease) input.ReleaseButton(button);
}

void InputRelay::Report(const QKeyEvent& event) {
    const auto key = KeyOf(event.key());
    // A key held down counts as one press.
    if (key && !event.isAutoRepeat() && Input::Exists()) Input::Current().PressKey(*key);
}

bool InputRelay::IsTyping() const {
    const auto* focus = window_.activeFocusItem();
    return focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

}  // namespace Platform
