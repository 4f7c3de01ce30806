#include "ui/framework/SaveNotice.h"

#include "core/events/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/view/Controls.h"
#include "ui/framework/UIManager.h"

void SaveNotice::Awake() {
    using ZelvoGame::EventSystem;
    gameObject()->Find("band/text")->GetComponent<Engine::Text>()->SetText(FailingText);
    Show(false);
    events_.Keep(EventSystem::RegistEvent(GameEventCode::OnSaveFailed, [this] { Show(true); }));
    events_.Keep(EventSystem::RegistEvent(GameEventCode::OnSaveResumed, [this] {
        Show(false);
        UIManager::CommonTip(ResumedText, ResumedTipTime);
    }));
}

void SaveNotice::Show(bool isFailing) const {
    gameObject()->Find("band")->SetActive(isFailing);
}
