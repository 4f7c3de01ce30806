#include <gtest/gtest.h>

#include "fuzz/targets/Target.h"

namespace {

class FuzzReplay : public testing::TestWithParam<std::string_view> {
protected:
    const std::unique_ptr<Fuzz::Target> target = Fuzz::CreateTarget(GetParam());
};

// Seeds that the game turned away would leave the fuzzer with nothing but refusals to explore.
TEST_P(FuzzReplay, SeedsAreAcceptedAndTheirMutationsDoNoHarm) {
    const auto seeds = target->Seeds();
    for (std::size_t i = 0; i < seeds.size(); ++i) EXPECT_TRUE(target->Run(seeds[i])) << "seed " << i + 1;

    Fuzz::Dice dice(1);
    for (int i = 0; i < 20; ++i) {
        const auto changed = target->Mutate(dice.Pick(seeds), dice);
        if (changed) target->Run(*changed);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, testing::ValuesIn(Fuzz::TargetNames),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
