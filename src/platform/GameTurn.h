#pragma once

#include <mutex>

namespace Platform {

/// Held by the main thread while it runs the game's code: in each frame, in a template's signal and in the
/// main loop's last save. Another thread takes it before it touches the game. A frame may set what raises a
/// signal, so the main thread may take it again inside itself.
inline std::recursive_timed_mutex& GameTurn() {
    static std::recursive_timed_mutex turn;
    return turn;
}

}  // namespace Platform
