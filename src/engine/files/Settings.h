#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Engine {

/// A file of configuration settings. Whatever is missing or malformed throws one line that names the file
/// and the key, and never the value, which may be a secret.
class Settings {
public:
    explicit Settings(std::filesystem::path file);

    /// A text that `isValid` accepts. `expected` says in the error what that is.
    std::string Text(const std::string& key, const std::string& expected,
                     const std::function<bool(const std::string&)>& isValid) const;
    std::int64_t Integer(const std::string& key, std::int64_t min, std::int64_t max) const;
    /// The `count` bytes that the setting spells in hexadecimal.
    std::string Bytes(const std::string& key, std::size_t count) const;

private:
    using Value = std::variant<std::monostate, std::int64_t, std::string>;

    template <class T>
    const T& Get(const std::string& key, const std::string& expected) const;
    [[noreturn]] void Reject(const std::string& key, const std::string& expected) const;

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
};

}  // namespace Engine
