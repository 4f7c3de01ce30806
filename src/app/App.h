#pragma once

#include "client/ClientServices.h"
#include "core/CoreServices.h"
#include "ui/framework/UIManager.h"

/// The whole game on a running engine. It starts at the login page, and writes what is unsaved as it ends.
/// The platform's templates, sound and clipboard must be there first.
class App {
public:
    /// Throws if the game cannot start.
    App();

private:
    CoreServices core_;
    UIManager pages_;
    ClientServices client_;
};
