#include "engine/files/PlayerPrefs.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/files/Files.h"

namespace Engine {

PlayerPrefs::PlayerPrefs(std::filesystem::path file) : file_(std::move(file)) {
    try {
        Load();
    } catch (const Files::Unfit&) {
        // Something else at the file's name is for the player to see, not to be written over.
        throw;
    } catch (const std::exception& error) {
        values_.clear();
        Log::Error(fmt::format("Ignoring the damaged preferences in {}: {}", file_.string(), error.what()));
    }
}

PlayerPrefs::~PlayerPrefs() {
    Save();
}

void PlayerPrefs::Load() {
    const auto text = Files::Read(file_);
    if (!text) return;

    const auto document = nlohmann::json::parse(*text);
    for (const auto& [key, value] : document.get_ref<const nlohmann::json::object_t&>()) {
        if (value.is_number_integer()) {
            values_[key] = value.get<std::int32_t>();
        } else if (value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
            values_[key] = value.get<float>();
        } else {
            values_[key] = value.get<std::string>();
        }
    }
}

void PlayerPrefs::Save() {
    auto& self = Current();
    if (!self.isChanged_) return;
    try {
        auto document = nlohmann::json::object();
        for (const auto& entry : self.values_) {
            std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
        }
        Files::Replace(self.file_, document.dump(2) + "\n");
        self.isChanged_ = self.hasFailed_ = false;
    } catch (const std::exception& error) {
        if (!std::exchange(self.hasFailed_, true)) Log::Error(error.what());
    }
}

template <class T>
T PlayerPrefs::Get(const std::string& key, const T& fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void PlayerPrefs::Set(const std::string& key, Value value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    isChanged_ = true;
}

std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t fallback) {
    return Current().Get(key, fallback);
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
    return Current().Get(key, fallback);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    return Current().Get(key, fallback);
}

void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) {
    Current().Set(key, value);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Current().Set(key, value);
}

void PlayerPrefs::SetString(const std::string& key, std::string value) {
    Current().Set(key, std::move(value));
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Current().values_.contains(key);
}

void PlayerPrefs::DeleteAll() {
    auto& self = Current();
    if (!self.values_.empty()) self.isChanged_ = true;
    self.values_.clear();
}

}  // namespace Engine
