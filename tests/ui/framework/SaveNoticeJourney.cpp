/*
 * Plays the game through its screens while saving is made to fail, and checks the band that tells
 * the player about it. An interceptor in a local scope makes the creating step of a save fail;
 * when the scope ends, the next try succeeds and the band goes. One test renames real folders
 * instead, and the last calls the wording function directly, without any screen. Each failure has
 * to be over before its test waits for the next try, or the wait runs to its limit.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <tuple>
#include <utility>

#include "engine/files/Files.h"
#include "support/screen/ScreenFixture.h"
#include "ui/framework/SaveNotice.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A data folder in which no save can even begin, by default because it has become read-only.
struct FailingFolder : Engine::Files::Interceptor {
    /// Not an error number: the step runs out of memory.
    static constexpr int NoMemory = -1;

    explicit FailingFolder(int cause = EROFS) : error(cause) {}

    // Steps other than Create get 0, meaning no error, so the failure comes before anything has
    // been written. Any other result is an errno value for that step.
    int Before(Engine::Files::Step step, const std::filesystem::path&) override {
        if (step != Engine::Files::Step::Create) return 0;
        // Running out of memory reaches the saving code as an exception, not as an error number;
        // errno values are positive, so -1 can't be mistaken for one.
        if (error == NoMemory) throw std::bad_alloc();
        return error;
    }

    int error;
};

class SaveNoticeJourney : public ScreenFixture {
protected:
    static constexpr const char* Band = "saveNotice/band";
    static constexpr std::uint32_t Pill = 2011001;

    /// Plays until a save succeeds again, which is the next try, at most half a minute away.
    void WaitForTheNextTry() {
        // The limit is 30 seconds of 60 frames, 1800 in all, so a band that never goes can't hang
        // the test. The loop ends silently either way, which is why callers check the band
        // afterwards.
        for (int frame = 0; IsShown(Band) && frame < 30 * 60; ++frame) RunFrame();
    }
};

TEST_F(SaveNoticeJourney, ALineStaysOverEveryPageWhileSavesFailAndATipTellsWhenTheyResume) {
    CreateRole();
    Wait(3);
    EXPECT_FALSE(IsShown(Band));
    {
        // Lives until the end of the block, and saves fail for just as long.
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
        // Items were given twice during the failure, yet one error is expected: the log tells of a
        // run of failures once, not at each try.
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

TEST_F(SaveNoticeJourney, TheLineSaysTheCauseInWordsThatFitIt) {
    CreateRole();
    Wait(3);
    // Each row holds a name for the trace and the screenshot, the error, and the words after the
    // fixed prefix. Several errors may share one advice, as ENOSPC and EDQUOT do. The last four
    // have no advice of their own and quote the system's message, whose English text here is that
    // of glibc.
    const std::tuple<const char*, int, std::string> causes[] = {
        {"full", ENOSPC, "请腾出磁盘空间"},
        {"quota", EDQUOT, "请腾出磁盘空间"},
        {"read-only", EROFS, "请让数据文件夹可以写入"},
        {"forbidden", EACCES, "请让数据文件夹可以写入"},
        {"not-permitted", EPERM, "请让数据文件夹可以写入"},
        {"broken-disk", EIO, "磁盘读写出错，请检查磁盘"},
        {"too-many-files-in-game", EMFILE, "游戏打开的文件太多，请重新启动游戏"},
        {"too-many-files", ENFILE, "同时打开的文件太多，请关掉一些程序"},
        {"no-memory", FailingFolder::NoMemory, "内存不足，请关掉一些程序"},
        // With the data folder there and the save no link, a file that goes missing is the system's to tell.
        {"missing", ENOENT, "系统报错「No such file or directory」"},
        {"not-a-folder", ENOTDIR, "系统报错「Not a directory」"},
        {"unknown", ENOSYS, "系统报错「Function not implemented」"},
        {"long", EILSEQ, "系统报错「Invalid or incomplete multibyte or wide character」"},
    };
    for (const auto& [name, error, cause] : causes) {
        SCOPED_TRACE(name);
        {
            // Made anew for each cause and gone before the wait below, so that the retry can
            // succeed.
            const FailingFolder failing(error);
            Give(Pill, 1);
            RunFrame();
            ASSERT_TRUE(IsShown(Band));
            const auto text = robot().Find(std::string(Band) + "/text");
            EXPECT_EQ(Text(std::string(Band) + "/text"), "无法存档，正在重试：" + cause);
            // Whole, on at most two lines, and within the band.
            EXPECT_FALSE(text->view().GetOr<bool>("truncated"));
            EXPECT_LE(text->view().GetOr<double>("lineCount"), 2);
            EXPECT_TRUE(robot().Bounds(robot().Find(Band)).contains(robot().Bounds(text)));
            EXPECT_THAT(robot().CoveredControls("MainPage2"), IsEmpty());
            Shot(std::string("save-failing-") + name);
            log.TakeErrors();
        }
        // The band has to be gone before the next cause, otherwise the next check for it would
        // pass on the old one.
        WaitForTheNextTry();
        EXPECT_FALSE(IsShown(Band));
    }
}

TEST_F(SaveNoticeJourney, AFolderThatHasGoneIsNamedOnTheLine) {
    CreateRole();
    Wait(3);
    const auto data = environment.dataFolder;
    const auto save = data / "PlayerData.bytes";
    const auto away = folder.Path() / "away";
    const auto elsewhere = folder.Path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    // Moves the save into another folder and leaves a symbolic link in its place. Nothing undoes
    // this, so the case that uses it has to come after the one with a plain save.
    const auto link = [&] {
        std::filesystem::rename(save, elsewhere / "PlayerData.bytes");
        std::filesystem::create_symlink(elsewhere / "PlayerData.bytes", save);
    };

    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::filesystem::path gone;
        std::string words;
    };
    const Case cases[] = {
        {"folder-gone", [] {}, data, "数据文件夹不见了，请把它放回原处"},
        {"linked-folder-gone", link, elsewhere, "存档链接到的文件夹不见了，请把它放回原处"},
    };
    for (const auto& [name, arrange, gone, words] : cases) {
        SCOPED_TRACE(name);
        arrange();
        // Here the folder is really moved. In the linked case the data folder stays where it is
        // and its link points to nothing.
        std::filesystem::rename(gone, away);
        Give(Pill, 1);
        RunFrame();
        ASSERT_TRUE(IsShown(Band));
        EXPECT_EQ(Text(std::string(Band) + "/text"), "无法存档，正在重试：" + words);
        Shot(std::string("save-failing-") + name);
        // Puts the folder back before waiting, so that the retry finds it and the name "away" is
        // free for the next case.
        std::filesystem::rename(away, gone);
        WaitForTheNextTry();
        EXPECT_FALSE(IsShown(Band));
    }
    log.TakeErrors();
}

TEST_F(SaveNoticeJourney, CausesAreMatchedAsConditionsWhateverTheirCategory) {
    // The same errno value is a different error_code in the generic and in the system category,
    // but both equal the same std::errc condition, so ENOSPC must give the same words from either.
    // The empty code at the end means success, value 0, and gets the words for an unexpected
    // error.
    const std::pair<std::error_code, std::string> causes[] = {
        {{ENOSPC, std::generic_category()}, "请腾出磁盘空间"},
        {{ENOSPC, std::system_category()}, "请腾出磁盘空间"},
        {{EROFS, std::system_category()}, "请让数据文件夹可以写入"},
        {{EIO, std::system_category()}, "磁盘读写出错，请检查磁盘"},
        {std::make_error_code(std::errc::not_enough_memory), "内存不足，请关掉一些程序"},
        {{ELOOP, std::system_category()}, "存档的链接绕成了圈，请改正它"},
        {{}, "写入存档时出了意外的错"},
    };
    for (const auto& [cause, words] : causes) {
        EXPECT_EQ(SaveNotice::FailingText(cause), "无法存档，正在重试：" + words) << cause.message();
    }
}

}  // namespace
