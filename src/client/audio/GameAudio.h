#pragma once

#include <map>
#include <string>

#include "engine/Service.h"

/// The game's sound cues.
class GameAudio : public Engine::Service<GameAudio> {
public:
    /// Takes the numbered variants of a sound in turn.
    class IntGet {
    public:
        /// `key` followed by its next number, which after `maxValue` is `minValue` again.
        std::string Get(const std::string& key, int minValue, int maxValue);

    private:
        std::map<std::string, int> dict_;
    };

    /// Switches the music setting on, and starts the music anew.
    static void PlayLoopMusic();
    static void CloseLoopMusic();

    /// Taps and hits are silent.
    static void PlayMouseDown() {}
    static void PlayAtk() {}

    static void PlayGetAttr();
    static void PlayOutCard();
    static void PlayInitCard();
    static void PlaySea();
    static void PlayTextShow();
    static void PlayCardRefresh();
    static void PlayCardGet();

private:
    IntGet intGet_;
};
