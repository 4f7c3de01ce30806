/*
 * Checks the settings page: that music and brightness outlive a restart, and that an account can
 * be deleted only with the server's help. Values are read from the controls themselves, and the
 * dimming from the alpha of the overlay image.
 */
#include <gmock/gmock.h>

#include "client/GameApp.h"
#include "client/GameLight.h"
#include "engine/devices/Application.h"
#include "engine/view/Controls.h"
#include "store/SqlManager.h"
#include "support/net/ScriptedPeer.h"
#include "support/screen/ScreenFixture.h"

using testing::ElementsAre;

namespace {

class SettingsJourney : public ScreenFixture {
protected:
    static constexpr const char* Music = "SetPage/content/items/0/toggle";
    static constexpr const char* Brightness = "SetPage/content/items/1/progress";
    static constexpr const char* Delete = "SetPage/content/bottom/clear/btn";

    void SetUp() override {
        ScreenFixture::SetUp();
        CreateRole();
        OpenSettings();
    }
    void OpenSettings() { Tap("MainPage2/top/safeArea/right/btnSet"); }

    bool IsMusicOn() const { return Find(Music)->GetComponent<Engine::Toggle>()->GetValue(); }
    float ShownBrightness() const { return Find(Brightness)->GetComponent<Engine::Slider>()->GetValue(); }
    static float Dimming() {
        return GameLight::I()->gameObject()->GetComponent<Engine::Image>()->GetColor().a;
    }
};

TEST_F(SettingsJourney, MusicAndBrightnessAreKept) {
    EXPECT_FALSE(IsMusicOn());
    EXPECT_EQ(ShownBrightness(), 1);
    EXPECT_FALSE(IsShown("SetPage/content/items/0/progress"));
    EXPECT_FALSE(IsShown("SetPage/content/items/1/toggle"));
    Shot("settings");

    Tap(Music);
    // A press close to the left end. The overlay then has an alpha of about 0.5, so even the
    // lowest setting leaves the screen half visible, and the slider returns at 0 after the
    // restart.
    Tap(Brightness, 0.01f);
    EXPECT_NEAR(Dimming(), 0.5f, 0.01f);

    Restart();
    LogIn();
    OpenSettings();
    EXPECT_TRUE(IsMusicOn());
    EXPECT_EQ(ShownBrightness(), 0);
}

TEST_F(SettingsJourney, DeletingTheAccountNeedsTheServerAndEndsTheRun) {
    // No peer exists yet, so the button must give a tip and open no confirmation.
    Tap(Delete);
    EXPECT_EQ(Tip(), "当前未连接,请连接后再操作");
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "SetPage"));

    {
        // Lives in its own block, so the connection is gone before the restart below.
        ScriptedPeer peer;
        peer.Connect();
        peer.Push<GameProtocol2::CS_LOGIN_RSP>();
        peer.Settle();
        Tap(Delete);
        Shot("settings-delete");
        // Cancelling first shows that the save and the run go on.
        Tap("CommonConfirmPage/content/bg/btnCancel");
        EXPECT_TRUE(SqlManager::Exists(SqlManager::SavePath));
        EXPECT_FALSE(Engine::Application::IsQuitting());

        Tap(Delete);
        Tap("CommonConfirmPage/content/bg/btnConfirm");
        EXPECT_TRUE(Engine::Application::IsQuitting());
        peer.Settle();
        // Exactly one request, from the confirmed attempt: the cancelled one must have sent
        // nothing.
        EXPECT_EQ(peer.Received<GameProtocol2::CS_CLEAR_DATA_REQ>().size(), 1);
    }

    // What changes in the last moments must not bring the save back.
    SetLevel(LevelType::Cultivation, 2);
    Restart();
    EXPECT_TRUE(SqlManager::IsNewPlayer());
}

}  // namespace
