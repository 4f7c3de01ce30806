/*
 * Passes requests on to the current chat group service and clipboard, keeping no state of its own.
 */
#include "client/phone/JavaManager.h"

#include "core/services/GameSettings.h"
#include "engine/Log.h"
#include "engine/devices/Clipboard.h"

void JavaManager::joinQQGroup() {
    // Logged first, so a request leaves a trace even if Join does nothing.
    Engine::Log::Info("Asked to join the players' chat group");
    ChatGroupService::Current().Join(GameSettings::Current().chatGroupKey);
}

void JavaManager::CopyTextToClipboard(const std::string& str) {
    Engine::Clipboard::Current().SetText(str);
}

std::string JavaManager::GetTextFromClipboard() {
    return Engine::Clipboard::Current().GetText();
}
