#include "engine/files/Settings.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/files/Files.h"

namespace Engine {

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    const auto text = Files::Read(file_);
    if (!text) throw std::runtime_error(file_.string() + ": the settings file is missing");
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) throw std::runtime_error(file_.string() + ": not a JSON object");

    for (const auto& [key, value] : document.items()) {
        auto& entry = values_[key];
        if (value.is_number_integer()) {
            entry = value.get<std::int64_t>();
        } else if (value.is_string()) {
            entry = value.get<std::string>();
        }
    }
}

void Settings::Reject(const std::string& key, const std::string& expected) const {
    const auto problem = values_.contains(key) ? "must be " + expected : "is missing";
    throw std::runtime_error(fmt::format("{}: the setting {} {}", file_.string(), key, problem));
}

template <class T>
const T& Settings::Get(const std::string& key, const std::string& expected) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<T>(found->second)) Reject(key, expected);
    return std::get<T>(found->second);
}

std::string Settings::Text(const std::string& key, const std::string& expected,
                           const std::function<bool(const std::string&)>& isValid) const {
    const auto& text = Get<std::string>(key, expected);
    if (!isValid(text)) Reject(key, expected);
    return text;
}

std::int64_t Settings::Integer(const std::string& key, std::int64_t min, std::int64_t max) const {
    const auto expected = fmt::format("an integer from {} to {}", min, max);
    const auto value = Get<std::int64_t>(key, expected);
    if (value < min || value > max) Reject(key, expected);
    return value;
}

std::string Settings::Bytes(const std::string& key, std::size_t count) const {
    const auto expected = fmt::format("{} hexadecimal digits", 2 * count);
    const auto& digits = Get<std::string>(key, expected);
    if (digits.size() != 2 * count) Reject(key, expected);

    std::string bytes;
    for (const char* pair = digits.data(); bytes.size() < count; pair += 2) {
        std::uint8_t byte = 0;
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) Reject(key, expected);
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

}  // namespace Engine
