#pragma once

#include <string>
#include <string_view>

/// Builds a description line by line.
class StringList {
public:
    void Append(std::string_view value) { builder_ += value; }
    void AppendLine(std::string_view value) { builder_.append(value).push_back('\n'); }

    /// Removes one line feed from the end, if there is one.
    void TryClearLastLine() {
        if (builder_.ends_with('\n')) builder_.pop_back();
    }

    std::string ToString() const { return builder_; }

private:
    std::string builder_;
};
