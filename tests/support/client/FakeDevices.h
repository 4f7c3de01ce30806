#pragma once

#include <string>
#include <vector>

#include "engine/devices/Audio.h"
#include "engine/devices/Clipboard.h"

/// A sound of two seconds that knows only its name.
struct FakeClip : Engine::AudioClip {
    explicit FakeClip(std::string clipName) : name(std::move(clipName)) {}

    float Length() const override { return 2; }

    std::string name;
};

/// Notes the names of the fake clips that it is asked to play.
struct FakeAudioDevice : Engine::AudioDevice {
    void PlayLoop(std::shared_ptr<Engine::AudioClip> clip) override { loops.push_back(NameOf(clip)); }
    void SetLoopVolume(float volume) override { loopVolume = volume; }
    void PlayOneShot(std::shared_ptr<Engine::AudioClip> clip, float) override {
        shots.push_back(NameOf(clip));
    }

    static std::string NameOf(const std::shared_ptr<Engine::AudioClip>& clip) {
        return clip ? dynamic_cast<FakeClip&>(*clip).name : "silence";
    }

    std::vector<std::string> loops;
    std::vector<std::string> shots;
    float loopVolume = 1;
};

/// A clipboard of its own, so that tests leave the desktop's alone.
struct FakeClipboard : Engine::Clipboard {
    std::string GetText() const override { return content; }
    void SetText(const std::string& text) override { content = text; }

    std::string content;
};
