#include "ui/framework/SaveNotice.h"

#include <cerrno>
#include <filesystem>

#include <fmt/format.h>

#include "core/events/EventSystem.h"
#include "engine/Runtime.h"
#include "engine/files/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/view/Controls.h"
#include "store/SqlManager.h"
#include "ui/framework/UIManager.h"

namespace {

/// Whether the save is a symbolic link, or a chain of them, whose last leads into a folder that is not there.
bool IsLinkIntoAFolderThatHasGone(const std::filesystem::path& save) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(save, error))) return false;
    try {
        return !std::filesystem::is_directory(Engine::Files::Behind(save).parent_path(), error);
    } catch (const std::exception&) {
        // A link that cannot be read or followed is not a folder that has gone.
        return false;
    }
}

/// What the player can do about `cause`, or nothing where no advice fits it.
const char* AdviceFor(std::error_code cause) {
    // Compared as conditions, so that a code of any category that means the same matches.
    const auto is = [&](int error) { return cause == std::error_condition(error, std::generic_category()); };
    if (is(ENOSPC) || is(EDQUOT)) return SaveNotice::NoRoom;
    if (is(EROFS) || is(EACCES) || is(EPERM)) return SaveNotice::NotWritable;
    if (is(ENOENT) || is(ENOTDIR)) {
        // Only the data folder, or the folder that the save links into, is named; anything else that goes
        // missing, such as a spare that a cleaner removes between its write and the swap, is the system's to
        // tell.
        const auto& data = Engine::Runtime::environment().dataFolder;
        std::error_code error;
        if (!std::filesystem::is_directory(data, error)) return SaveNotice::FolderGone;
        if (IsLinkIntoAFolderThatHasGone(data / SqlManager::SaveName)) return SaveNotice::LinkedFolderGone;
        return nullptr;
    }
    if (is(EIO)) return SaveNotice::DiskFault;
    if (is(EMFILE)) return SaveNotice::TooManyOpenInGame;
    if (is(ENFILE)) return SaveNotice::TooManyFiles;
    if (is(ENOMEM)) return SaveNotice::NoMemory;
    if (is(ELOOP)) return SaveNotice::LinkLoop;
    return nullptr;
}

}  // namespace

std::string SaveNotice::FailingText(std::error_code cause) {
    if (!cause) return std::string(Opening) + Unexpected;
    if (const char* const advice = AdviceFor(cause)) return std::string(Opening) + advice;
    return Opening + fmt::format(fmt::runtime(SystemSays), cause.message());
}

void SaveNotice::Awake() {
    using ZelvoGame::EventSystem;
    Show(false);
    events_.Keep(EventSystem::Typed<std::error_code>().RegistEvent(
        GameEventCode::OnSaveFailed, [this](const std::error_code& cause) {
            gameObject()->Find("band/text")->GetComponent<Engine::Text>()->SetText(FailingText(cause));
            Show(true);
        }));
    events_.Keep(EventSystem::RegistEvent(GameEventCode::OnSaveResumed, [this] {
        Show(false);
        UIManager::CommonTip(ResumedText, ResumedTipTime);
    }));
}

void SaveNotice::Show(bool isFailing) const {
    gameObject()->Find("band")->SetActive(isFailing);
}
