#pragma once

#include <fmt/format.h>

#include "ui/widgets/Widget.h"

class LanguageConfig;

/// A text whose format comes from a row of the language table.
class LocalizationText : public Widget {
public:
    /// Throws without a row.
    template <class... Args>
    void SetContent(const Args&... args) {
        Write(fmt::make_format_args(args...));
    }

    /// 0 for none.
    int lauguageId = 0;
    const LanguageConfig* languageConfig = nullptr;

private:
    void Start() override;
    void Write(fmt::format_args args);
};
