#pragma once

#include <functional>
#include <set>

#include "engine/Service.h"
#include "engine/Vector2.h"

namespace Engine {

/// Letters and digits are their upper-case character: `Key{'Q'}`.
enum class Key : int { Space = ' ', Return = 0x100, Escape, Left, Up, Right, Down };

/// The pointer and the keyboard. The platform reports events between frames, and the next frame sees them.
/// Pointer button 0 is the primary one.
class Input : public Service<Input> {
public:
    static Vector2 MousePosition() { return Current().position_; }
    static bool GetMouseButton(int button) { return Current().held_.contains(button); }
    static bool GetMouseButtonDown(int button) { return Current().pressed_.contains(button); }
    static bool GetMouseButtonUp(int button) { return Current().released_.contains(button); }
    static bool GetKeyDown(Key key) { return Current().keys_.contains(key); }
    static bool IsPointerOverInterface();

    /// How the platform tells whether an interface element lies at a point.
    void SetHitTest(std::function<bool(Vector2)> hitTest) { hitTest_ = std::move(hitTest); }
    void MovePointer(Vector2 position) { position_ = position; }
    void PressButton(int button);
    void ReleaseButton(int button);
    void PressKey(Key key) { keys_.insert(key); }
    void EndFrame();

private:
    Vector2 position_;
    std::set<int> held_;
    std::set<int> pressed_;
    std::set<int> released_;
    std::set<Key> keys_;
    std::function<bool(Vector2)> hitTest_;
};

}  // namespace Engine
