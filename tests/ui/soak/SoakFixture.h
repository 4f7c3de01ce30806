#pragma once

#include <cstdlib>
#include <optional>

#include "support/game/bot/SampleSave.h"
#include "support/screen/ScreenFixture.h"
#include "ui/soak/RequestWatch.h"

enum class Save { New, LateGame };

/// The whole game under a `RequestWatch`, for runs whose seed and length come from the environment.
class SoakFixture : public ScreenFixture, public testing::WithParamInterface<Save> {
public:
    static std::string SaveName(const testing::TestParamInfo<Save>& info) {
        return info.param == Save::New ? "New" : "LateGame";
    }

protected:
    static int NumberFrom(const char* variable, int otherwise) {
        const char* text = std::getenv(variable);
        return text ? std::stoi(text) : otherwise;
    }

    SoakFixture() { environment.seed = NumberFrom("XIANYUN_SEED", 1); }

    void SetUp() override {
        WriteSave();
        StartServices();
    }

    /// Into an empty data folder, while no game runs.
    void WriteSave() {
        if (GetParam() == Save::LateGame) Bot::WriteSampleSave(environment, clock, Bot::LateGame);
    }

    void StartGame() override {
        ScreenFixture::StartGame();
        watch.emplace(log);
    }

    void StopServices() override {
        watch.reset();
        ScreenFixture::StopServices();
    }

    std::optional<RequestWatch> watch;
};
