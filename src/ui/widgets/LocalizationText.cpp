/*
 * Looks up a language row at start and formats it with the caller's arguments on each write.
 */
#include "ui/widgets/LocalizationText.h"

#include "config/ConfigManager.h"
#include "engine/Log.h"

void LocalizationText::Start() {
    if (lauguageId == 0) return;
    try {
        // A null result and an exception both end in the one error logged below, and the widget
        // lives on without a row.
        languageConfig = ConfigManager::TryGetConfig<LanguageConfig>(lauguageId);
    } catch (const std::exception&) {
        // Without a language table there is no row either.
        languageConfig = nullptr;
    }
    if (!languageConfig) Engine::Log::Error(fmt::format("找不到配置:{}", lauguageId));
}

void LocalizationText::Write(fmt::format_args args) {
    if (!languageConfig) throw std::runtime_error(gameObject()->Name() + " has no language row");
    // The pattern is fetched on each call, not kept. fmt throws if it asks for more arguments than
    // were given.
    view().Set("text", fmt::vformat(languageConfig->GetValueBySystemLanguage(), args));
}
