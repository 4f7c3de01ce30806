#include "ui/framework/SaveNotice.h"

#include <cerrno>

#include "core/events/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/view/Controls.h"
#include "ui/framework/UIManager.h"

const char* SaveNotice::FailingText(std::error_code cause) {
    // Compared as conditions, so that a code of any category that means the same matches.
    const auto is = [&](int error) { return cause == std::error_condition(error, std::generic_category()); };
    if (is(ENOSPC) || is(EDQUOT)) return NoRoomText;
    if (is(EROFS) || is(EACCES) || is(EPERM)) return NotWritableText;
    return OtherText;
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
