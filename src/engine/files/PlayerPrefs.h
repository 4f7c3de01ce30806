#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/Service.h"

namespace Engine {

/// Small values that outlive a run. A key that is absent, or holds another kind of value, reads as the
/// fallback. Changes reach the file at the end of the frame.
class PlayerPrefs : public Service<PlayerPrefs> {
public:
    /// A damaged file is logged and reads as empty; something that is no file, as `Files::Read` tells,
    /// throws.
    explicit PlayerPrefs(std::filesystem::path file);
    ~PlayerPrefs();

    static std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, std::int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);

    static bool HasKey(const std::string& key);
    static void DeleteAll();

    /// Writes the file if anything changed. A failure is logged once, and the next call tries again.
    static void Save();

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    void Set(const std::string& key, Value value);
    void Load();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool isChanged_ = false;
    bool hasFailed_ = false;
};

}  // namespace Engine
