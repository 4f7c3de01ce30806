#include <gmock/gmock.h>

#include <cerrno>

#include "engine/files/Files.h"
#include "support/screen/ScreenFixture.h"
#include "ui/framework/SaveNotice.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A data folder that has become read-only: no save can even begin.
struct ReadOnlyFolder : Engine::Files::Interceptor {
    int Before(Engine::Files::Step step, const std::filesystem::path&) override {
        return step == Engine::Files::Step::Create ? EROFS : 0;
    }
};

class SaveNoticeJourney : public ScreenFixture {
protected:
    static constexpr const char* Band = "saveNotice/band";
    static constexpr std::uint32_t Pill = 2011001;
};

TEST_F(SaveNoticeJourney, ALineStaysOverEveryPageWhileSavesFailAndATipTellsWhenTheyResume) {
    CreateRole();
    Wait(3);
    EXPECT_FALSE(IsShown(Band));
    {
        const ReadOnlyFolder readOnly;
        Give(Pill, 1);
        RunFrame();
        ASSERT_TRUE(IsShown(Band));
        EXPECT_EQ(Text(std::string(Band) + "/text"), SaveNotice::FailingText);
        EXPECT_THAT(robot().CoveredControls("MainPage2"), IsEmpty());
        Shot("save-failing-hub");

        Tap("MainPage2/bottom/btnBag");
        EXPECT_THAT(Pages(), ElementsAre("MainPage2", "BagPage"));
        Give(Pill, 2);
        Wait(1);
        EXPECT_TRUE(IsShown(Band));
        EXPECT_THAT(robot().CoveredControls("BagPage"), IsEmpty());
        Shot("save-failing-bag");
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    }
    RunFrame();
    EXPECT_FALSE(IsShown(Band));
    EXPECT_EQ(Tip(), SaveNotice::ResumedText);
    Shot("save-resumed");

    Tap("BagPage/content/title/btnClose");
    Wait(3);
    EXPECT_FALSE(IsShown(Band));
}

}  // namespace
