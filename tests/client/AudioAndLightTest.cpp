/*
 * Drives the client's music, sounds and light veil through the fixture and checks what the audio
 * recorder, the log and the veil's colour show afterwards. Settings are changed first and then
 * applied by a refresh call or a frame.
 */
#include "client/GameLight.h"
#include "client/audio/AudioManager.h"
#include "client/audio/GameAudio.h"
#include "core/services/PlayerSetting.h"
#include "engine/view/Controls.h"
#include "support/client/ClientFixture.h"
#include "support/core/FakeTemplate.h"

namespace {

using testing::ElementsAre, testing::SizeIs;
using AudioAndLightTest = ClientFixture;

TEST_F(AudioAndLightTest, TheMusicPlaysFromTheStartAndTheSettingOnlyMakesItAudible) {
    EXPECT_EQ(audio().loopVolume, 0);
    // The loop already runs at volume 0. The single BGM entry below shows that the refresh raises
    // the volume without starting the music again.
    PlayerSetting::SetBgmState(true);
    AudioManager::RefreshState();
    EXPECT_EQ(audio().loopVolume, 1);
    EXPECT_THAT(audio().loops, ElementsAre("BGM"));

    GameAudio::CloseLoopMusic();
    GameAudio::PlayLoopMusic();
    EXPECT_THAT(audio().loops, ElementsAre("BGM", "silence", "BGM"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("资源加载失败:Audio/"));
}

TEST_F(AudioAndLightTest, FourPlaysOfASoundMayOverlap) {
    WriteAsset("Audio/gong.ogg", "");
    AudioManager::PlayOneShot("gong");
    // At second 1 the first play still counts, so three of the five calls get through. At second 2
    // only that first play has run out, which frees one place: 4 + 1 = 5.
    Wait(1);
    for (int i = 0; i < 5; ++i) AudioManager::PlayOneShot("gong");
    EXPECT_THAT(audio().shots, SizeIs(4));

    Wait(1);
    for (int i = 0; i < 5; ++i) AudioManager::PlayOneShot("gong");
    EXPECT_THAT(audio().shots, SizeIs(5));
}

TEST_F(AudioAndLightTest, ACueTakesItsVariantsInTurn) {
    WriteAsset("Audio/音效_出牌1.ogg", "");
    WriteAsset("Audio/音效_出牌3.ogg", "");
    // The turn moves on past the missing variant 2, so the fourth call is back at variant 1.
    for (int i = 0; i < 4; ++i) GameAudio::PlayOutCard();
    EXPECT_THAT(audio().shots, ElementsAre("音效_出牌1", "音效_出牌3", "音效_出牌1"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("资源加载失败:Audio/音效_出牌2"));
}

TEST_F(AudioAndLightTest, TheVeilDarkensAsTheLightIsTurnedDown) {
    const auto veil = Engine::GameObject::Instantiate(FakeTemplate({"light"}));
    veil->AddComponent<GameLight>();
    PlayerSetting::SetPageLight(0.5f);
    RunFrame();
    EXPECT_EQ(veil->GetComponent<Engine::Image>()->GetColor(), Engine::Color(0, 0, 0, 0.25f));

    PlayerSetting::SetPageLight(1);
    GameLight::RefreshState();
    EXPECT_EQ(veil->GetComponent<Engine::Image>()->GetColor().a, 0);
}

}  // namespace
