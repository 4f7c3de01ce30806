#include "ui/framework/SaveNotice.h"

#include <cerrno>
#include <filesystem>

#include "core/events/EventSystem.h"
#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/view/Controls.h"
#include "ui/framework/UIManager.h"

namespace {

/// What the player can do about `cause`, or nothing where no advice fits it.
const char* AdviceFor(std::error_code cause) {
    // Compared as conditions, so that a code of any category that means the same matches.
    const auto is = [&](int error) { return cause == std::error_condition(error, std::generic_category()); };
    if (is(ENOSPC) || is(EDQUOT)) return SaveNotice::NoRoom;
    if (is(EROFS) || is(EACCES) || is(EPERM)) return SaveNotice::NotWritable;
    if (is(ENOENT) || is(ENOTDIR)) {
        // Where the data folder is still there, the save is a link into a folder that has gone.
        std::error_code error;
        const bool isDataFolderThere =
            std::filesystem::is_directory(Engine::Runtime::environment().dataFolder, error);
        return isDataFolderThere ? SaveNotice::LinkedFolderGone : SaveNotice::FolderGone;
    }
    if (is(EIO)) return SaveNotice::DiskFault;
    if (is(EMFILE) || is(ENFILE)) return SaveNotice::TooManyFiles;
    if (is(ENOMEM)) return SaveNotice::NoMemory;
    if (is(ELOOP)) return SaveNotice::LinkLoop;
    return nullptr;
}

}  // namespace

std::string SaveNotice::FailingText(std::error_code cause) {
    if (!cause) return std::string(Failing) + Unexpected;
    if (const char* const advice = AdviceFor(cause)) return std::string(Failing) + advice;
    return std::string(Failing) + SystemSays + cause.message();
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
