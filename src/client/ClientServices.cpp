#include "client/ClientServices.h"

#include "client/GameApp.h"
#include "client/GameCache.h"
#include "client/Mirrors.h"
#include "client/audio/AudioManager.h"
#include "client/audio/GameAudio.h"
#include "client/phone/DesktopPhone.h"
#include "client/phone/GameReport.h"
#include "client/phone/RewardAdTools.h"
#include "core/events/EventSystem.h"
#include "engine/scene/Scene.h"
#include "game/GameManager.h"
#include "net/NetManager.h"
#include "net/online/OnlineServices.h"
#include "protocol/Message.h"
#include "store/SqlManager.h"

using Engine::GameObject;

ClientServices::ClientServices(const Action& openFirstPage, ConfigManager::AssetReader readTables) {
    GameApp::SetFrame();

    stack_.Start<Protocol::LibraryLog>();
    stack_.Start<ConfigManager>(std::move(readTables));
    ConfigManager::Init();
    stack_.Start<GameLogic::GameManager>();
    // The store knows nothing of the screen, so what it tells of failing saves goes on as events.
    SqlManager::SetWatcher([](std::optional<std::error_code> failure) {
        using ZelvoGame::EventSystem;
        if (failure) {
            EventSystem::Typed<std::error_code>().CallEvent(GameEventCode::OnSaveFailed, *failure);
        } else {
            EventSystem::CallEvent(GameEventCode::OnSaveResumed);
        }
    });
    const auto app = GameObject::Create("GameApp")->AddComponent<GameApp>();

    stack_.Start<NetManager>();
    stack_.Start<Mirrors>(NetManager::Receive());
    stack_.Start<GameCache>();
    stack_.Start<ZelvoEngine_Chat::OnlineServices>();

    StartPhone();
    GameReport::EnterGame();
    app->GoOnline();

    stack_.Start<AudioManager>();
    stack_.Start<GameAudio>();
    AudioManager::SetLoopMusic(AudioManager::Music);

    openFirstPage();
}

void ClientServices::StartPhone() {
    stack_.Start<DesktopPhone>();
    const auto phone = GameObject::Create("Phone");
    phone->AddComponent<RewardAdTools>();
    phone->AddComponent<AnalyticsStarter>();
}

ClientServices::Stack::~Stack() {
    Engine::Scene::DestroyAll();
    while (!services_.empty()) services_.pop_back();
}
