/*
 * Each press of A destroys the previous battle view and creates a new one, which gets the record
 * only if that could be read.
 */
#include "scenes/battle/BattleTest.h"

#include "engine/devices/Input.h"
#include "scenes/battle/StoredRecord.h"
#include "ui/battle/BattleUI.h"

void BattleTest::Start() {
    ConfigManager::Init();
}

void BattleTest::Update() {
    if (!Engine::Input::GetKeyDown(Engine::Key{'A'})) return;
    if (lastBattleUI_) lastBattleUI_->Destroy();
    const auto view = BattleUI::Create(gameObject(), gameObject());
    lastBattleUI_ = view->gameObject();
    if (auto record = ReadStoredRecord(gameObject())) view->SetArg(std::move(*record));
}
