#include "ui/framework/SaveNotice.h"

#include <cerrno>

#include "core/events/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/view/Controls.h"
#include "ui/framework/UIManager.h"

const char* SaveNotice::FailingText(std::error_code cause) {
    if (cause == std::errc::no_space_on_device || cause == std::error_code(EDQUOT, std::generic_category()))
        return NoRoomText;
    for (const auto forbidding : {std::errc::read_only_file_system, std::errc::permission_denied,
                                  std::errc::operation_not_permitted}) {
        if (cause == forbidding) return NotWritableText;
    }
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
