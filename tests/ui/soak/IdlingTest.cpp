/*
 * Leaves the game alone on its hub for hours of game time and checks that the battles go on while
 * objects and memory stay level. Footprints are compared by the lowest value seen in a stretch of
 * idling, which Idle gathers and Overgrown judges. A second test leaks pages on purpose, to prove
 * that the comparison can notice growth at all.
 */
#include "core/assets/AssetManager.h"
#include "support/platform/Footprint.h"
#include "ui/soak/SoakFixture.h"

namespace {

constexpr double AllowedGrowth = 0.02;

// Pairs a printable name with a pointer to a member, so that one loop can compare, lower or print
// every measure.
struct Measure {
    const char* name;
    std::int64_t Footprint::*value;
};

constexpr Measure Measures[] = {{"scene objects", &Footprint::sceneObjects},
                                {"Qt objects", &Footprint::qtObjects},
                                {"heap bytes", &Footprint::heapBytes},
                                {"resident bytes", &Footprint::residentBytes}};

/// The names of the measures that grew by more than is allowed.
std::vector<std::string> Overgrown(const Footprint& before, const Footprint& after) {
    std::vector<std::string> names;
    for (const auto& [name, value] : Measures) {
        // Growth of exactly two percent still passes: from 10,000 to 10,200 is accepted, 10,201 is
        // reported.
        if (after.*value - before.*value > before.*value * AllowedGrowth) names.push_back(name);
    }
    return names;
}

class Idling : public SoakFixture {
protected:
    void SetUp() override {
        SoakFixture::SetUp();
        GetParam() == Save::New ? CreateRole() : LogIn();
        // Done before the first reading, so that pictures cached during the start do not raise the
        // baseline.
        FootprintGauge::DropCachedPictures();
    }

    /// Leaves the hub alone, and yields the least that the game held meanwhile: battles differ in size, and
    /// only what is never given back raises the floor.
    Footprint Idle(int minutes) {
        auto least = gauge_.Read();
        for (int second = 1; second <= minutes * 60; ++second) {
            Wait(1);
            // Drawing and reading happen in every tenth second, so one minute gives six readings
            // besides the first.
            if (second % SecondsBetweenDrawings != 0) continue;
            robot().Draw();
            if (const auto faults = watch->TakeFaults(); !faults.empty())
                throw std::runtime_error(faults.front());
            const auto now = gauge_.Read();
            // Each measure keeps its own minimum, so the result can combine values from different
            // moments.
            for (const auto& [name, value] : Measures) least.*value = std::min(least.*value, now.*value);
        }
        return least;
    }

    /// A half hour in which the battles must not stop.
    Footprint IdleForHalfAnHour() {
        const int battles = watch->battleCount();
        const auto least = Idle(30);
        // Raised before the check, so that its message names the end of this half hour.
        hoursIdled += 0.5;
        EXPECT_GT(watch->battleCount(), battles) << "the battles stopped before hour " << hoursIdled;

        fmt::print("hour {:.1f}: {} battles", hoursIdled, watch->battleCount());
        for (const auto& [name, value] : Measures) fmt::print(", {} {}", least.*value, name);
        fmt::print("\n");
        std::fflush(stdout);
        return least;
    }

    double hoursIdled = 0;

private:
    static constexpr int SecondsBetweenDrawings = 10;

    FootprintGauge gauge_;
};

TEST_P(Idling, TheHubFightsOnAndDoesNotGrow) {
    while (hoursIdled < 1) IdleForHalfAnHour();
    // The first two half hours are warm-up and are not compared. The third, ending at 1.5 hours,
    // is the baseline, so the default of 2 leaves one half hour to judge against it.
    const auto settled = IdleForHalfAnHour();
    while (hoursIdled < NumberFrom("XIANYUN_IDLE_HOURS", 2)) {
        const auto later = IdleForHalfAnHour();
        EXPECT_THAT(Overgrown(settled, later), testing::IsEmpty()) << "by hour " << hoursIdled;
    }
}

TEST_P(Idling, WhatIsNeverGivenBackIsNoticed) {
    const auto before = Idle(1);
    // The pages are switched off but not destroyed, which imitates a leak. Resident bytes may be
    // reported too, but the test does not insist on it.
    for (int copy = 0; copy < 10; ++copy)
        ZelvoGame::AssetManager::Instantiate("UI/BattlePage.qml", nullptr)->SetActive(false);
    EXPECT_THAT(Overgrown(before, Idle(1)),
                testing::IsSupersetOf({"scene objects", "Qt objects", "heap bytes"}));
}

INSTANTIATE_TEST_SUITE_P(, Idling, testing::Values(Save::New, Save::LateGame), SoakFixture::SaveName);

}  // namespace
