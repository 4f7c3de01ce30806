/*
 * Picks the Chinese or the English column by the system's language, afresh on each call.
 */
#include "config/tables/TextTables.h"

#include "engine/Runtime.h"

const std::string& LanguageConfig::GetValueBySystemLanguage() const {
    return Engine::Runtime::environment().isChineseSystem ? ch_value : en_value;
}
