#pragma once

#include "engine/Service.h"

namespace Engine {

/// Lets the game end its own run.
class Application : public Service<Application> {
public:
    /// The main loop ends with the frame that is due, and the program shuts down as usual.
    static void Quit() { Current().isQuitting_ = true; }
    static bool IsQuitting() { return Exists() && Current().isQuitting_; }

private:
    bool isQuitting_ = false;
};

}  // namespace Engine
