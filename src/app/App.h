#pragma once

#include "client/ClientServices.h"
#include "core/services/CoreServices.h"
#include "engine/devices/Application.h"
#include "ui/framework/UIManager.h"

/// The whole game on a running engine. It starts at its first page, and writes what is unsaved as it ends.
/// The platform's templates, sound and clipboard must be there first.
class App {
public:
    /// Throws if the game cannot start.
    explicit App(const Action& openFirstPage = OpenLoginPage);

    static void OpenLoginPage();
    /// Writes what is unsaved now, the save and the preferences, as the end does. It needs no display.
    static void SaveNow();

private:
    Engine::Application application_;
    CoreServices core_;
    UIManager pages_;
    ClientServices client_;
};
