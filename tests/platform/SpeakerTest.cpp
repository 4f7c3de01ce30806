/*
 * Plays one looped clip and checks that it counts as audible only while its volume is above zero.
 */
#include "platform/Speaker.h"

#include "support/platform/StageFixture.h"

namespace {

using SpeakerTest = StageFixture;

TEST_F(SpeakerTest, TheMusicIsHeardOnlyWhileItHasVolume) {
    auto& speaker = dynamic_cast<Platform::Speaker&>(Engine::AudioDevice::Current());
    const auto music = Engine::Resources::Load<Engine::AudioClip>("Audio/BGM");
    speaker.PlayLoop(music);
    // No loop volume has been set yet, so starting the loop is not enough.
    EXPECT_FALSE(speaker.IsLoopAudible());

    for (const float volume : {1.f, 0.f, 1.f}) {
        speaker.SetLoopVolume(volume);
        EXPECT_EQ(speaker.IsLoopAudible(), volume > 0);
    }
    EXPECT_NEAR(music->Length(), 60, 30);
    // A one-shot does not count as the loop.
    speaker.PlayOneShot(music, 1);
    speaker.PlayLoop(nullptr);
    EXPECT_FALSE(speaker.IsLoopAudible());
}

}  // namespace
