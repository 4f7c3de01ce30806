#pragma once

#include <memory>

namespace Platform {

class Window;

/// Everything that the desktop gives to one run of the engine: the window with its templates, sound, the
/// clipboard and input. It needs the `Toolkit`, and must outlive the engine's `Runtime`.
class Stage {
public:
    Stage();
    ~Stage();

    /// Teaches the running engine to read templates and sounds, and what the display is like.
    void Connect();

    /// One frame of the engine and of the templates' animations. It draws nothing: the window does that
    /// from Qt's event loop, and only when something has changed.
    void RunFrame(float seconds);

    Window& window();

private:
    struct Members;
    std::unique_ptr<Members> members_;
};

}  // namespace Platform
