#pragma once

#include "config/BaseConfig.h"

/// A named value, such as the name of an item type.
class ConstConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Type);  ///< one of the kinds that ConfigManager names
    COLUMN(std::string, Name);
    COLUMN(std::string, Key);
    COLUMN(std::string, Value);
};

/// A text in two languages. The game loads no such table, so looking one up throws.
class LanguageConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, ch_value);
    COLUMN(std::string, en_value);

    const std::string& GetValueBySystemLanguage() const;
};
