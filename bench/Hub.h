#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/App.h"
#include "engine/Runtime.h"
#include "engine/devices/Clock.h"
#include "engine/files/TempFolder.h"
#include "game/GameManager.h"
#include "support/platform/Robot.h"

/// The whole running game with a new role at the hub, its battle going on behind whatever page is open.
class Hub {
public:
    static constexpr float FrameSeconds = 1.f / 60;

    /// `hoard` fills the new role's records before the hub draws its next frame.
    explicit Hub(const std::function<void(GameLogic::SessionData&)>& hoard) {
        stage_.Connect();
        app_.emplace();
        Tap("LoginPage/content/btnLogin");
        Tap("CreatePage/content/btnConfirm");
        hoard(GameLogic::GameManager::session().gameData());
        ShowFrame();
    }

    static std::int64_t RoleGuid() { return GameLogic::GameManager::session().gameData().role().guid; }

    Engine::Node Find(std::string_view path) const { return robot_.Find(path); }

    void Tap(std::string_view path) {
        robot_.Tap(path);
        ShowFrame();
    }

    void Type(std::string_view path, const std::string& text) {
        robot_.Type(path, text);
        ShowFrame();
    }

    void ShowFrame() {
        RunFrame();
        Draw();
    }

    void RunFrame() { stage_.RunFrame(FrameSeconds); }
    void Draw() { robot_.Draw(); }

    /// The window as a player sees it on a screen 1,080 pixels high.
    void ShowAtPlayersSize() { robot_.FitScreenHeight(1080); }
    void Minimise() { robot_.Hide(); }

    /// Shows frames until `page` is the topmost one again.
    void ShowFramesUntilOnTop(std::string_view page) {
        while (UIManager::OpenPages().back()->Name() != page) ShowFrame();
    }

private:
    std::unique_ptr<Platform::Toolkit> toolkit_ = MakeOffscreenToolkit();
    Engine::TempFolder folder_;
    Platform::Stage stage_;
    Engine::SystemClock clock_;
    // Seeded, so that every run plays the same battles.
    Engine::Runtime runtime_{{.dataFolder = folder_.Path(), .seed = 7}};
    Robot robot_{stage_};
    std::optional<App> app_;
};
