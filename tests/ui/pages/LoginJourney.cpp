#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "client/GameApp.h"
#include "client/Mirrors.h"
#include "engine/files/Files.h"
#include "store/SqlManager.h"
#include "support/net/ScriptedPeer.h"
#include "support/screen/ScreenFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/login/CreatePage.h"
#include "ui/pages/login/LoginPage.h"

using testing::_;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace {

constexpr const char* LoginButton = "LoginPage/content/btnLogin";
constexpr const char* NameField = "CreatePage/content/inputName";

using LoginJourney = ScreenFixture;

TEST_F(LoginJourney, ANewPlayerNamesARoleAndFindsItAgain) {
    Shot("login");
    Tap(LoginButton);
    EXPECT_FALSE(IsShown(LoginButton));
    Tap("CreatePage/mask");
    Tap(LoginButton);

    const auto offered = Text(NameField);
    EXPECT_TRUE(CreatePage::IsValidChineseName(offered));
    Tap("CreatePage/content/btnRandom");
    EXPECT_NE(Text(NameField), offered);

    const std::pair<const char*, const char*> refusals[] = {
        {"外挂a", "角色名中存在非法字符"},
        {"", "角色姓名必须全部是汉字!"},
        {"林", "角色姓名必须全部是汉字!"},
        {"林 远", "角色姓名必须全部是汉字!"},
        {"林远山高水长", "姓名长度必须大于一位小于为六位!"},
    };
    for (const auto& [name, tip] : refusals) {
        Type(NameField, name);
        Tap("CreatePage/content/btnConfirm");
        EXPECT_EQ(Tip(), tip) << name;
        EXPECT_EQ(Text(NameField), name);
    }
    Shot("login-create");

    Type(NameField, "林远山高水");
    Tap("CreatePage/content/btnConfirm");
    EXPECT_EQ(Tip(), "注册成功!");
    EXPECT_THAT(Pages(), ElementsAre("MainPage2"));

    Restart();
    LogIn();
    EXPECT_EQ(Tip(), "登录成功");
    EXPECT_EQ(RoleManager::role().name(), "林远山高水");
}

TEST_F(LoginJourney, ALoginWithoutAResponseCanBeTriedAgain) {
    GameLogic::DB_User accountWithoutRole;
    SqlManager::Insert(accountWithoutRole);
    Tap(LoginButton);
    EXPECT_EQ(Tip(), "登录失败,请重试");
    EXPECT_TRUE(IsShown(LoginButton));
    log.TakeErrors();
}

/// Spoils the save while the game is down, and its spare too unless that holds the save before it.
class DamagedSaveJourney : public ScreenFixture {
protected:
    static constexpr const char* Notice = "CommonConfirmPage/content/bg/txtContent";

    void RestartOnDamagedSave(bool isSpareSpoilt, const std::filesystem::path& home) {
        StopServices();
        for (const auto* name : {"PlayerData.bytes", "PlayerData.bytes.tmp"}) {
            if (std::string(name).ends_with(".tmp") && !isSpareSpoilt) continue;
            std::ofstream(home / name, std::ios::binary) << "spoilt";
        }
        StartServices();
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("The save is damaged")));
    }

    /// Plays the role 林远 with two saves, so that the spare holds it too, and then removes the save while
    /// the game is down: the start asks about the spare. Returns the save's bytes.
    std::string PlayThenRemoveTheSave() {
        const auto save = environment.dataFolder / "PlayerData.bytes";
        CreateRole("林远");
        Give(2011001, 1);
        RunFrame();
        auto bytes = Engine::Files::Read(save).value();
        StopServices();
        std::filesystem::remove(save);
        StartServices();
        log.TakeErrors();
        return bytes;
    }

    /// The data folder as the notices show it: whole, without a separator at its end.
    std::string DataFolder() const {
        auto shown = environment.dataFolder.lexically_normal();
        if (!shown.has_filename()) shown = shown.parent_path();
        return shown.string();
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    /// The notice is whole on the window, over the login page, with one button.
    void ExpectNoticeInView() {
        ASSERT_THAT(Pages(), ElementsAre("LoginPage", "CommonConfirmPage"));
        EXPECT_FALSE(IsShown("CommonConfirmPage/content/bg/btnCancel"));
        EXPECT_THAT(robot().CoveredControls("CommonConfirmPage"), IsEmpty());
        const auto window = robot().Bounds(robot().Find("CommonConfirmPage"));
        EXPECT_TRUE(window.contains(robot().Bounds(robot().Find("CommonConfirmPage/content/bg"))));
    }
};

TEST_F(DamagedSaveJourney, ThePlayerIsToldOnceWhatBecameOfTheSaveAndWhereItLies) {
    const auto data = environment.dataFolder;
    CreateRole("林远");
    Give(2011001, 1);
    RunFrame();  // a second save, so that the spare holds the role

    RestartOnDamagedSave(false, data);
    ExpectNoticeInView();
    EXPECT_THAT(Text(Notice),
                AllOf(HasSubstr("已改用上一次的存档"), HasSubstr("数据文件夹中：\n" + DataFolder() + "\n"),
                      HasSubstr("PlayerData.bytes.damaged-")));
    Shot("save-damaged-spare-opened");
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    UIManager::SetConstPage<LoginPage>();  // a second login page in the same run tells nothing
    RunFrame();
    EXPECT_THAT(Pages(), ElementsAre("LoginPage"));
    LogIn();
    EXPECT_EQ(RoleManager::role().name(), "林远");

    Restart();
    EXPECT_THAT(Pages(), ElementsAre("LoginPage"));

    RestartOnDamagedSave(true, data);
    ExpectNoticeInView();
    EXPECT_THAT(Text(Notice), AllOf(HasSubstr("只能重新开始"), HasSubstr(".spare")));
    Shot("save-damaged-spare-kept");
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    Tap(LoginButton);
    EXPECT_THAT(Pages(), ElementsAre("LoginPage", "CreatePage"));

    // A save linked into a folder deep down: the folder has a line of its own, from which whole names are
    // left out in the middle, or the middle of a name too long by itself, so that no line of the notice
    // wraps.
    const auto folderLine = [&] {
        const auto lines = Lines(Text(Notice));
        EXPECT_THAT(lines, ElementsAre("上一次的存档也已受损，只能重新开始。", "两份存档都留在这个文件夹中：",
                                       _, HasSubstr(".damaged-"), HasSubstr(".spare")));
        EXPECT_EQ(robot().Find(Notice)->view().GetOr<double>("lineCount"), lines.size());
        return lines.size() > 2 ? lines[2] : std::string();
    };
    const auto relinkInto = [&](const std::filesystem::path& synced) {
        StopServices();
        std::filesystem::create_directories(synced);
        std::filesystem::remove(data / "PlayerData.bytes");
        std::filesystem::create_symlink(synced / "PlayerData.bytes", data / "PlayerData.bytes");
        StartServices();
        RestartOnDamagedSave(true, synced);
        ExpectNoticeInView();
    };
    const auto deep = data / std::string(120, 'd') / "云端同步";
    relinkInto(deep);
    EXPECT_THAT(folderLine(), AllOf(StartsWith("/" + std::next(deep.begin())->string() + "/"),
                                    EndsWith("/…/云端同步"), Not(HasSubstr(std::string(41, 'd')))));
    Shot("save-damaged-linked");

    // Capitals and spaces draw wider than most letters, in a name left whole and in one that loses its
    // middle.
    const auto top = "/" + std::next(deep.begin())->string() + "/";
    relinkInto(data / "MY DOCUMENTS" / "WEEKLY BACKUP" / "GAME SAVES FROM WINDOWS");
    EXPECT_THAT(folderLine(), AllOf(StartsWith(top), EndsWith("/…/GAME SAVES FROM WINDOWS")));
    Shot("save-damaged-linked-capitals");
    relinkInto(data / "MY DOCUMENTS" / "GAME SAVES FROM WINDOWS AND FROM THE OLD LAPTOP");
    EXPECT_THAT(folderLine(),
                AllOf(StartsWith(top + "…/GAME SAVES"), HasSubstr("…"), EndsWith("OLD LAPTOP")));
    Shot("save-damaged-linked-long-capitals");

    const std::string longName = "闲云存档备份闲云存档备份闲云存档备份闲云存档备份";
    relinkInto(data / "坚果云" / longName);
    EXPECT_THAT(folderLine(), AllOf(HasSubstr("/闲云存档"), HasSubstr("…"), EndsWith("存档备份"),
                                    Not(HasSubstr(longName))));
    Shot("save-damaged-linked-long-name");
}

TEST_F(DamagedSaveJourney, ASpareLeftAloneIsTakenBackOrKeptAsideAsThePlayerChooses) {
    namespace fs = std::filesystem;
    const auto data = environment.dataFolder;
    CreateRole("林远");
    Give(2011001, 1);
    RunFrame();  // a second save, so that the spare holds the role
    // As a start cut short between its two renames leaves it, or a player who removed the save to start over.
    const auto removeTheSave = [&] {
        StopServices();
        fs::remove(data / "PlayerData.bytes");
        StartServices();
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("There is no save")));
        ASSERT_THAT(Pages(), ElementsAre("LoginPage", "CommonConfirmPage"));
        EXPECT_EQ(Text("CommonConfirmPage/content/bg/txtTitle"), "找到上一次的存档");
        EXPECT_EQ(Text("CommonConfirmPage/content/bg/btnConfirm"), "继续上一次");
        EXPECT_EQ(Text("CommonConfirmPage/content/bg/btnCancel"), "重新开始");
        EXPECT_THAT(robot().CoveredControls("CommonConfirmPage"), IsEmpty());
    };
    const auto keptCopies = [&] {
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename().string().starts_with("PlayerData.bytes.kept-"))
                kept.push_back(entry.path().filename().string());
        return kept;
    };
    // Two saves, so that the spare holds the game that was played too, and a new start.
    const auto saveTwiceAndRestart = [&] {
        for (int saves = 0; saves < 2; ++saves) {
            Give(2011001, 1);
            RunFrame();
        }
        Restart();
    };

    removeTheSave();
    const auto lines = Lines(Text(Notice));
    // What the spare is, which is a save too to the player, and where the data folder is.
    ASSERT_THAT(lines,
                ElementsAre("存档不见了，只找到上次存档时留下的副本，", "也就是上一次的存档。",
                            "继续上一次：从它接着玩，进度稍有回退。", "重新开始：创建新角色，上一次的存档",
                            "另存在数据文件夹中：", DataFolder(), StartsWith("PlayerData.bytes.kept-")));
    EXPECT_EQ(robot().Find(Notice)->view().GetOr<double>("lineCount"), lines.size());
    Shot("save-missing-spare-asked");
    // Neither Escape nor the shade chooses.
    robot().Press('\x1b');
    RunFrame();
    Tap("CommonConfirmPage/mask", 0.5f, 0.05f);
    EXPECT_THAT(Pages(), ElementsAre("LoginPage", "CommonConfirmPage"));
    EXPECT_TRUE(SqlManager::IsAskingAboutLoneSpare());
    // Going on goes straight in, as starting over goes straight to the role's page.
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    ASSERT_THAT(Pages(), ElementsAre("MainPage2"));
    EXPECT_EQ(RoleManager::role().name(), "林远");
    Restart();
    EXPECT_THAT(Pages(), ElementsAre("LoginPage"));
    EXPECT_THAT(keptCopies(), IsEmpty());

    // A copy of the save that a sync client puts back while the dialog is open is the save, and the spare is
    // kept beside it.
    const auto copy = Engine::Files::Read(data / "PlayerData.bytes").value();
    removeTheSave();
    const auto spare = Engine::Files::Read(data / "PlayerData.bytes.tmp");
    std::ofstream(data / "PlayerData.bytes", std::ios::binary) << copy;
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    ExpectNoticeInView();
    EXPECT_EQ(Text("CommonConfirmPage/content/bg/txtTitle"), "存档已回来");
    EXPECT_EQ(Text("CommonConfirmPage/content/bg/btnConfirm"), "确定");  // the same page, with its own words
    EXPECT_THAT(Lines(Text(Notice)),
                ElementsAre("存档在此期间回到了原处，游戏从它继续。", "上一次的存档另存在数据文件夹中：",
                            DataFolder(), lines.back()));
    Shot("save-missing-spare-save-arrived");
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    ASSERT_THAT(Pages(), ElementsAre("MainPage2"));
    EXPECT_EQ(RoleManager::role().name(), "林远");
    EXPECT_EQ(Engine::Files::Read(data / lines.back()), spare);
    Give(2011001, 1);
    RunFrame();  // a save, after which the spare holds the role again
    Restart();
    EXPECT_THAT(Pages(), ElementsAre("LoginPage"));

    // Where the spare cannot be renamed, as when it is immutable, it is kept by a copy, and the player starts
    // over as asked. Where it cannot be copied either, as on a full disk, starting over would leave it at the
    // name that the next save goes through: the game goes on from it instead, and the title says so first.
    struct ImmutableSpare : Engine::Files::Interceptor {
        explicit ImmutableSpare(bool isFull) : isDiskFull(isFull) {}
        int Before(Engine::Files::Step step, const fs::path& path) override {
            if (step == Engine::Files::Step::Create && isDiskFull) return ENOSPC;
            return step == Engine::Files::Step::Rename && path.extension() == ".tmp" ? EPERM : 0;
        }
        bool isDiskFull;
    };
    removeTheSave();
    const auto keptBefore = keptCopies();
    {
        const ImmutableSpare immutable(false);
        Tap("CommonConfirmPage/content/bg/btnCancel");
    }
    EXPECT_THAT(Pages(), ElementsAre("LoginPage", "CreatePage"));
    auto copied = keptCopies();
    std::erase_if(copied, [&](const auto& name) { return std::ranges::count(keptBefore, name) > 0; });
    ASSERT_THAT(copied, SizeIs(1));
    EXPECT_EQ(Engine::Files::Read(data / copied[0]), Engine::Files::Read(data / "PlayerData.bytes.tmp"));
    log.TakeErrors();
    // No role was made, so the next start asks again.
    fs::remove(data / copied[0]);
    Restart();
    log.TakeErrors();
    ASSERT_THAT(Pages(), ElementsAre("LoginPage", "CommonConfirmPage"));
    {
        const ImmutableSpare immutable(true);
        Tap("CommonConfirmPage/content/bg/btnCancel");
    }
    ExpectNoticeInView();
    EXPECT_EQ(Text("CommonConfirmPage/content/bg/txtTitle"), "无法另存，没有重新开始");
    EXPECT_EQ(Text(Notice), "游戏从上一次的存档继续，进度稍有回退。");
    Shot("save-missing-spare-kept-refused");
    log.TakeErrors();
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    ASSERT_THAT(Pages(), ElementsAre("MainPage2"));
    EXPECT_EQ(RoleManager::role().name(), "林远");
    saveTwiceAndRestart();

    // Where starting over can keep the spare neither way and a save has arrived meanwhile, that save is
    // played, and the player hears so, where the spare still lies, and that no save of this game goes over
    // it. As the system answers an immutable spare: a taken name is refused before the spare's immutability.
    struct ImmutableSpareBesideASave : Engine::Files::Interceptor {
        int Before(Engine::Files::Step step, const fs::path& path) override {
            if (step == Engine::Files::Step::Create) return ENOSPC;
            if (step != Engine::Files::Step::Rename || path.extension() != ".tmp") return 0;
            // The second rename is the one into the save's name.
            return ++renames == 2 ? EEXIST : EPERM;
        }
        int renames = 0;
    };
    removeTheSave();
    std::ofstream(data / "PlayerData.bytes", std::ios::binary) << copy;
    {
        const ImmutableSpareBesideASave immutable;
        Tap("CommonConfirmPage/content/bg/btnCancel");
    }
    ExpectNoticeInView();
    EXPECT_EQ(Text("CommonConfirmPage/content/bg/txtTitle"), "无法另存，没有重新开始");
    EXPECT_THAT(
        Lines(Text(Notice)),
        ElementsAre("存档在此期间回到了原处，游戏从它继续。", "上一次的存档无法另存，仍在数据文件夹中：",
                    DataFolder(), "PlayerData.bytes.tmp", "游戏不会覆盖它，", "但请把它移到别处保管。"));
    EXPECT_EQ(robot().Find(Notice)->view().GetOr<double>("lineCount"), 6);
    Shot("save-missing-spare-kept-refused-save-arrived");
    log.TakeErrors();
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    ASSERT_THAT(Pages(), ElementsAre("MainPage2"));
    EXPECT_EQ(RoleManager::role().name(), "林远");
    const auto left = Engine::Files::Read(data / "PlayerData.bytes.tmp");
    for (int saves = 0; saves < 2; ++saves) {
        Give(2011001, 1);
        RunFrame();
    }
    EXPECT_EQ(Engine::Files::Read(data / "PlayerData.bytes.tmp"), left) << "a save went over the spare";
    saveTwiceAndRestart();

    // The name that the question gave is taken before the player starts over: the spare is kept under the
    // next free one, which the player hears.
    removeTheSave();
    const auto asked = Lines(Text(Notice)).back();
    const auto spareBytes = Engine::Files::Read(data / "PlayerData.bytes.tmp");
    std::ofstream(data / asked, std::ios::binary) << "someone else's";
    Tap("CommonConfirmPage/content/bg/btnCancel");
    ASSERT_THAT(Pages(), ElementsAre("LoginPage", "CommonConfirmPage"));
    EXPECT_EQ(Text("CommonConfirmPage/content/bg/txtTitle"), "存档已另存");
    const auto elsewhere = Lines(Text(Notice));
    ASSERT_THAT(elsewhere, ElementsAre("原定的名字在此期间被占用了，", "上一次的存档另存在数据文件夹中：",
                                       DataFolder(), StartsWith("PlayerData.bytes.kept-")));
    EXPECT_NE(elsewhere.back(), asked);
    EXPECT_EQ(Engine::Files::Read(data / asked), "someone else's");
    EXPECT_EQ(Engine::Files::Read(data / elsewhere.back()), spareBytes);
    Shot("save-missing-spare-kept-elsewhere");
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    EXPECT_THAT(Pages(), ElementsAre("LoginPage", "CreatePage"));
    Type(NameField, "青山");
    Tap("CreatePage/content/btnConfirm");
    saveTwiceAndRestart();
    for (const auto& name : {asked, elsewhere.back()}) fs::remove(data / name);

    removeTheSave();
    const auto keptAs = Lines(Text(Notice)).back();
    Tap("CommonConfirmPage/content/bg/btnCancel");
    EXPECT_THAT(Pages(), ElementsAre("LoginPage", "CreatePage"));
    Shot("save-missing-spare-start-over");
    EXPECT_THAT(keptCopies(), UnorderedElementsAre(lines.back(), keptAs));
    Type(NameField, "白云");
    Tap("CreatePage/content/btnConfirm");
    EXPECT_EQ(RoleManager::role().name(), "白云");
    RunFrame();
    Restart();
    EXPECT_THAT(Pages(), ElementsAre("LoginPage"));
    LogIn();
    EXPECT_EQ(RoleManager::role().name(), "白云");
    EXPECT_THAT(keptCopies(), UnorderedElementsAre(lines.back(), keptAs));
}

TEST_F(DamagedSaveJourney, ASaveThatArrivesUnreadableWhileThePlayerIsAskedLetsNoGameGoOnUnsaved) {
    namespace fs = std::filesystem;
    const auto data = environment.dataFolder;
    const auto copy = PlayThenRemoveTheSave();
    const auto spare = Engine::Files::Read(data / "PlayerData.bytes.tmp");

    // The copy that a sync client puts back cannot be read, as on a disk that fails.
    struct FailingDisk : Engine::Files::Interceptor {
        int Before(Engine::Files::Step step, const fs::path& path) override {
            return step == Engine::Files::Step::Open && path.filename() == "PlayerData.bytes" ? EIO : 0;
        }
    };
    struct Arrival {
        const char* name;
        std::function<void()> put;
        bool isOnAFailingDisk;
        // What is wrong and what to do, in the words of the start's refusal, which name the file.
        std::vector<std::string> cause;
        const char* logged;
    };
    const Arrival arrivals[] = {
        {"on a failing disk",
         [&] { std::ofstream(data / "PlayerData.bytes", std::ios::binary) << copy; },
         true,
         {"存档 PlayerData.bytes 读不出来，", "磁盘报告了错误。", "请关闭游戏，检查这块磁盘，再打开游戏。"},
         "Input/output error"},
        {"a link to itself",
         [&] { fs::create_symlink("PlayerData.bytes", data / "PlayerData.bytes"); },
         false,
         {"存档 PlayerData.bytes 是一个链接，", "它绕成了一个圈，指不到任何文件。",
          "请关闭游戏，把这个链接移开，再打开游戏。"},
         "Too many levels of symbolic links"},
    };
    for (const auto& [name, put, isOnAFailingDisk, cause, logged] : arrivals) {
        SCOPED_TRACE(name);
        if (IsShown("LoginPage/content/txtRefused")) {
            // Asked again, as the next start asks.
            StopServices();
            fs::remove(data / "PlayerData.bytes");
            StartServices();
            log.TakeErrors();
        }
        put();
        {
            std::optional<FailingDisk> disk;
            if (isOnAFailingDisk) disk.emplace();
            Tap("CommonConfirmPage/content/bg/btnConfirm");
        }
        ExpectNoticeInView();
        EXPECT_EQ(Text("CommonConfirmPage/content/bg/txtTitle"), "存档无法读取");
        auto told = cause;
        told.insert(told.begin(), "存档在此期间回到了原处，但无法读取：");
        told.insert(told.end(), {"存档在数据文件夹中：", DataFolder()});
        const auto notice = Lines(Text(Notice));
        EXPECT_EQ(notice, told);
        EXPECT_EQ(robot().Find(Notice)->view().GetOr<double>("lineCount"), notice.size());
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(logged)));
        Shot(std::string("save-missing-spare-arrived-unreadable-") + (isOnAFailingDisk ? "disk" : "loop"));
        Tap("CommonConfirmPage/content/bg/btnConfirm");
        // Nothing could be saved, so nothing is played, and the page keeps saying what to do, and where the
        // file lies.
        EXPECT_FALSE(IsShown(LoginButton));
        told.front() = "存档无法读取，没有进入游戏：";
        const auto refused = Lines(Text("LoginPage/content/txtRefused"));
        EXPECT_EQ(refused, told);
        EXPECT_EQ(robot().Find("LoginPage/content/txtRefused")->view().GetOr<double>("lineCount"),
                  refused.size());
        Shot(std::string("save-missing-spare-arrived-unreadable-login-") +
             (isOnAFailingDisk ? "disk" : "loop"));
        EXPECT_EQ(Engine::Files::Read(data / "PlayerData.bytes.tmp"), spare);
    }
}

/// A copy that a sync client puts back while the player is asked, and after which the player starts over, is
/// not written over by the new role's first save: it is kept under a name of its own, and the player is told
/// where, over whatever page the game is on.
TEST_F(DamagedSaveJourney, AFileThatAppearsBeforeTheFirstSaveIsKeptAndThePlayerToldWhere) {
    namespace fs = std::filesystem;
    const auto data = environment.dataFolder;
    const auto copy = PlayThenRemoveTheSave();
    const auto question = Lines(Text(Notice));

    std::ofstream(data / "PlayerData.bytes", std::ios::binary) << copy;
    Tap("CommonConfirmPage/content/bg/btnCancel");
    ASSERT_THAT(Pages(), ElementsAre("LoginPage", "CreatePage"));
    Type(NameField, "白云");
    Tap("CreatePage/content/btnConfirm");
    RunFrame();
    ASSERT_THAT(Pages(), ElementsAre("MainPage2", "CommonConfirmPage"));
    EXPECT_FALSE(IsShown("CommonConfirmPage/content/bg/btnCancel"));
    EXPECT_THAT(robot().CoveredControls("CommonConfirmPage"), IsEmpty());
    // A title of its own, apart from a spare kept under another name, and in a player's words what happened,
    // where the file lies, and how to play it instead.
    EXPECT_EQ(Text("CommonConfirmPage/content/bg/txtTitle"), "另一份文件已保留");
    const auto lines = Lines(Text(Notice));
    ASSERT_THAT(
        lines,
        ElementsAre("游戏存档时，发现存档的位置上已有一份文件，", "也许是放回的备份。",
                    "它没有被覆盖，另存在数据文件夹中：", DataFolder(), StartsWith("PlayerData.bytes.kept-"),
                    "要改玩它：请关闭游戏，把现在的存档移开，", "再把这份文件改名为 PlayerData.bytes。"));
    EXPECT_EQ(robot().Find(Notice)->view().GetOr<double>("lineCount"), lines.size());
    const auto kept = lines[4];
    EXPECT_NE(kept, question.back()) << "the spare has the name that the question gave";
    EXPECT_EQ(Engine::Files::Read(data / kept), copy);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("before the first save")));
    Shot("save-appeared-before-first-save");
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    EXPECT_THAT(Pages(), ElementsAre("MainPage2"));
    EXPECT_EQ(RoleManager::role().name(), "白云");

    Restart();
    LogIn();
    EXPECT_EQ(RoleManager::role().name(), "白云");
}

TEST_F(DamagedSaveJourney, ADataFolderGivenWithATrailingSlashIsStillCalledTheDataFolder) {
    StopServices();
    environment.dataFolder = environment.dataFolder.string() + "/";
    StartServices();
    CreateRole("林远");
    Give(2011001, 1);
    RunFrame();

    RestartOnDamagedSave(false, environment.dataFolder);
    ExpectNoticeInView();
    EXPECT_THAT(Lines(Text(Notice)),
                ElementsAre("已改用上一次的存档，进度稍有回退。", "受损的存档留在数据文件夹中：",
                            DataFolder(), StartsWith("PlayerData.bytes.damaged-")));
    Shot("save-damaged-data-dir-slash");
}

/// The player 林远 is back at the login page, and the server has a copy in which the role is 白云.
class OnlineLogin : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        CreateRole("林远");
        serverSave = SqlManager::Test_GetJson();
        serverSave.replace(serverSave.find("林远"), std::string("林远").size(), "白云");
        Restart();
    }

    static void Reply(std::int32_t ret, std::uint64_t secondsNewer, const std::string& save) {
        GameProtocol2::CS_LOGIN_RSP rsp;
        rsp.set_ret(ret);
        rsp.set_type(2);
        rsp.set_pas("issued");
        rsp.set_data_time(SqlManager::GetLastUpdateTime() + secondsNewer);
        rsp.set_game_data(save);
        GameApp::netManager().Receive().OnReceive(Protocol::CodeOf<decltype(rsp)>, rsp.SerializeAsString());
    }

    void ExpectSignedInAs(const std::string& name) {
        EXPECT_THAT(Pages(), ElementsAre("MainPage2"));
        EXPECT_EQ(RoleManager::role().name(), name);
    }

    std::string serverSave;
};

TEST_F(OnlineLogin, TheLocalSaveGivesWayOnlyToANewerCopyThatThePlayerAccepts) {
    Reply(-1, 60, serverSave);
    ExpectSignedInAs("林远");

    Restart();
    Reply(0, 0, serverSave);
    ExpectSignedInAs("林远");

    Restart();
    Reply(0, 60, serverSave);
    Tap("CommonConfirmPage/content/bg/btnCancel");
    ExpectSignedInAs("林远");

    Restart();
    Reply(0, 60, serverSave);
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    ExpectSignedInAs("白云");
}

TEST_F(OnlineLogin, ABrokenServerCopyIsReportedAndTheLocalSaveUsed) {
    Reply(0, 60, "{ not a save");
    Tap("CommonConfirmPage/content/bg/btnConfirm");
    ExpectSignedInAs("林远");
    EXPECT_EQ(Tip(), "服务器数据无法使用,已保留本地数据");
    EXPECT_FALSE(log.TakeErrors().empty());
}

TEST_F(OnlineLogin, ARestoredLinkLogsInWithTheIssuedPassword) {
    Reply(0, 0, "");
    ScriptedPeer peer;
    peer.Connect();
    peer.Settle();
    const auto logins = peer.Received<GameProtocol2::CS_LOGIN_REQ>();
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(logins[0].type(), 3);
    EXPECT_EQ(logins[0].pas(), "issued");
}

}  // namespace
