#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ZelvoEngine {

/// Remembers a text, to tell whether the next one is a change.
class StringContext {
public:
    /// Returns whether `target` differs from the text before it.
    bool SetContent(std::string_view target) {
        if (content_ == target) return false;
        content_ = target;
        return true;
    }

private:
    std::optional<std::string> content_;
};

}  // namespace ZelvoEngine
