#include "ui/pages/login/RecoveryNotice.h"

#include <fmt/format.h>

#include <optional>
#include <variant>

#include "core/text/Elide.h"
#include "core/text/Utf8.h"
#include "engine/Runtime.h"
#include "store/SqlManager.h"
#include "ui/dialogs/DialogLine.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/pages/login/FolderOf.h"
#include "ui/text/FileText.h"

namespace {

/// The file's name, on a line of its own: one too wide for the dialog, as a name with a date and a count
/// can be, loses its middle.
std::string FileName(const std::filesystem::path& file) {
    return Utf8::Encode(
        Elide::Middle(Utf8::Decode(Utf8::Sanitize(file.filename().string())), FitsADialogLine()));
}

/// Where the damaged save lies that the spare was to replace, after what is told of a save that arrived.
std::string DamagedLines(const std::optional<std::filesystem::path>& damaged) {
    if (!damaged) return {};
    return fmt::format("\n受损的存档留在{}\n{}", FolderOf(*damaged), FileName(*damaged));
}

}  // namespace

Notice NoticeOf(const Recovered::LoneSpareKept& found) {
    return {"存档已回来",
            fmt::format("存档在此期间回到了原处，游戏从它继续。\n上一次的存档另存在{}\n{}{}",
                        FolderOf(found.keptAs), FileName(found.keptAs), DamagedLines(found.damaged))};
}

Notice NoticeOf(const Recovered::SpareOpened& found) {
    return {"存档受损", fmt::format("已改用上一次的存档，进度稍有回退。\n受损的存档留在{}\n{}",
                                    FolderOf(found.damaged), FileName(found.damaged))};
}

Notice NoticeOf(const Recovered::BothSetAside& found) {
    return {"存档受损", fmt::format("上一次的存档也已受损，只能重新开始。\n两份存档都留在{}\n{}\n{}",
                                    FolderOf(found.damaged), FileName(found.damaged), FileName(found.spare))};
}

Notice NoticeOf(const Recovered::DamagedSetAside& found) {
    return {"存档受损", fmt::format("存档无法读取，只能重新开始。\n受损的存档留在{}\n{}",
                                    FolderOf(found.damaged), FileName(found.damaged))};
}

/// The question of a spare found where the save is missing: the player may have removed the save to start
/// over, or lost it. It says what the spare is, which is a save too to the player. Each line fits the
/// dialog's width whole.
Notice NoticeOf(const Recovered::LoneSpareFound& found) {
    return {"找到上一次的存档",
            fmt::format(
                "存档不见了，只找到上次存档时留下的副本，\n也就是上一次的存档。\n"
                "继续上一次：从它接着玩，进度稍有回退。\n重新开始：创建新角色，上一次的存档\n另存在{}\n{}",
                FolderOf(found.keptAs), FileName(found.keptAs))};
}

/// The player never saw the moment at which the file appeared, only that the game went on: what is told is
/// where it lies, and how to play it instead of the game that has saved over its name since.
Notice NoticeOf(const Recovered::ArrivalKept& found) {
    return {"另一份文件已保留",
            fmt::format("游戏存档时，发现存档的位置上已有一份文件，\n也许是放回的备份。\n"
                        "它没有被覆盖，另存在{}\n{}\n要改玩它：请关闭游戏，把现在的存档移开，\n"
                        "再把这份文件改名为 {}。",
                        FolderOf(found.keptAs), FileName(found.keptAs), SqlManager::SaveName)};
}

Notice NoticeOf(const Recovered::LoneSpareLeft& found) {
    return {"存档已回来",
            fmt::format("存档在此期间回到了原处，游戏从它继续。\n上一次的存档无法另存，仍在{}\n{}\n"
                        "游戏不会覆盖它，\n但请把它移到别处保管。{}",
                        FolderOf(found.spare), FileName(found.spare), DamagedLines(found.damaged))};
}

Notice NoticeOf(const Recovered::KeptElsewhere& found) {
    return {"存档已另存", fmt::format("原定的名字在此期间被占用了，\n上一次的存档另存在{}\n{}",
                                      FolderOf(found.keptAs), FileName(found.keptAs))};
}

/// The title says first that the game did not start over, and why; the text says what it did instead.
Notice NoticeOf(const Recovered::NotStartedOver& found) {
    const auto title = "无法另存，没有重新开始";
    if (!found.instead) return {title, "游戏从上一次的存档继续，进度稍有回退。"};
    return {title, std::visit([](const auto& kind) { return NoticeOf(kind).text; }, *found.instead)};
}

namespace {

/// What the player is told of a save that arrived and cannot be read, after `opening`: its file and the
/// cause, as the start's refusal words them, and the step that the player can take, which needs the game
/// closed; then the folder where it lies, which is where the link leads for a save that is one.
std::string UnreadableArrival(const std::string& opening, const std::exception_ptr& failure,
                              const std::filesystem::path& save) {
    const auto where = fmt::format("存档在{}", FolderOf(save));
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const Engine::Files::Unreadable& unreadable) {
        const auto trouble = TroubleOf(unreadable, Engine::Runtime::environment().dataFolder);
        return fmt::format("{}：\n{}\n{}\n{}", opening,
                           InDialogLines(trouble.file + " " + trouble.what + "。"),
                           InDialogLines("请关闭游戏，" + trouble.step + "，再打开游戏。"), where);
    } catch (const std::exception&) {
        // Any other failure has no cause of its own that the player can act on.
    }
    return fmt::format("{}。\n请关闭游戏，检查存档后再打开。\n{}\n{}", opening, where, FileName(save));
}

}  // namespace

Notice UnreadableArrivalNotice(const std::exception_ptr& failure, const std::filesystem::path& save) {
    return {"存档无法读取", UnreadableArrival("存档在此期间回到了原处，但无法读取", failure, save)};
}

std::string UnreadableSaveAdvice(const std::exception_ptr& failure, const std::filesystem::path& save) {
    return UnreadableArrival("存档无法读取，没有进入游戏", failure, save);
}

void OpenRecoveryNotice(const Recovery& found, Action then) {
    const auto notice = std::visit([](const auto& kind) { return NoticeOf(kind); }, found);
    OpenCommonNoticePage(notice.title, notice.text, std::move(then));
}
