#include <gmock/gmock.h>

#include <cerrno>
#include <tuple>

#include "engine/files/Files.h"
#include "support/screen/ScreenFixture.h"
#include "ui/framework/SaveNotice.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// A data folder in which no save can even begin, by default because it has become read-only.
struct FailingFolder : Engine::Files::Interceptor {
    explicit FailingFolder(int cause = EROFS) : error(cause) {}

    int Before(Engine::Files::Step step, const std::filesystem::path&) override {
        return step == Engine::Files::Step::Create ? error : 0;
    }

    int error;
};

class SaveNoticeJourney : public ScreenFixture {
protected:
    static constexpr const char* Band = "saveNotice/band";
    static constexpr std::uint32_t Pill = 2011001;

    /// Plays until a save succeeds again, which is the next try, at most half a minute away.
    void WaitForTheNextTry() {
        for (int frame = 0; IsShown(Band) && frame < 30 * 60; ++frame) RunFrame();
    }
};

TEST_F(SaveNoticeJourney, ALineStaysOverEveryPageWhileSavesFailAndATipTellsWhenTheyResume) {
    CreateRole();
    Wait(3);
    EXPECT_FALSE(IsShown(Band));
    {
        const FailingFolder readOnly;
        Give(Pill, 1);
        RunFrame();
        ASSERT_TRUE(IsShown(Band));
        EXPECT_THAT(Text(std::string(Band) + "/text"), HasSubstr("可以写入"));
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
    WaitForTheNextTry();
    EXPECT_FALSE(IsShown(Band));
    EXPECT_EQ(Tip(), SaveNotice::ResumedText);
    Shot("save-resumed");

    Tap("BagPage/content/title/btnClose");
    Wait(3);
    EXPECT_FALSE(IsShown(Band));
}

TEST_F(SaveNoticeJourney, TheLineAdvisesWhatFitsTheCause) {
    CreateRole();
    Wait(3);
    constexpr const char* room = "腾出磁盘空间";
    constexpr const char* writable = "可以写入";
    const std::tuple<const char*, int, const char*> causes[] = {
        {"full", ENOSPC, room},
        {"quota", EDQUOT, room},
        {"read-only", EROFS, writable},
        {"forbidden", EACCES, writable},
        {"not-permitted", EPERM, writable},
        {"other", EIO, nullptr},
    };
    for (const auto& [name, error, advice] : causes) {
        SCOPED_TRACE(name);
        {
            const FailingFolder failing(error);
            Give(Pill, 1);
            RunFrame();
            ASSERT_TRUE(IsShown(Band));
            const auto line = Text(std::string(Band) + "/text");
            EXPECT_THAT(line, StartsWith("无法存档,正在重试:"));
            for (const char* each : {room, writable}) {
                EXPECT_EQ(line.find(each) != std::string::npos, each == advice) << line;
            }
            EXPECT_THAT(robot().CoveredControls("MainPage2"), IsEmpty());
            Shot(std::string("save-failing-") + name);
            log.TakeErrors();
        }
        WaitForTheNextTry();
        EXPECT_FALSE(IsShown(Band));
    }
}

}  // namespace
