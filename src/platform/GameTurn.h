#pragma once

#include <mutex>

namespace Platform {

/// Held by the main thread while it runs the game's code: in each frame, in a template's signal and in the
/// last save. Another thread takes it before it touches the game's state, as the bounded exit does to make
/// the last save. The window's input reaches the engine's `Input` outside it: only the main thread reads that
/// and no other thread touches it. A frame may set what raises a signal, so the main thread may take it again
/// inside itself.
inline std::recursive_mutex& GameTurn() {
    static std::recursive_mutex turn;
    return turn;
}

}  // namespace Platform
