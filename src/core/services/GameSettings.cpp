/*
 * Reads the settings file key by key and copies the checked values into the fields. The small
 * predicates decide which texts are accepted, and the phrase beside each one describes the
 * expected form. The first setting that throws ends the construction.
 */
#include "core/services/GameSettings.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/maths/Numeric.h"
#include "core/text/AesTools.h"
#include "core/text/Utf8.h"
#include "engine/files/Settings.h"

namespace {

bool IsAddress(const std::string& text) {
    in_addr address{};
    // `inet_pton` returns 1 only for a full dotted address, so "10.0.1" is refused.
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

bool IsName(const std::string& text) {
    return !text.empty();
}

bool IsGroupKey(const std::string& text) {
    // `std::isalnum` is undefined for negative values, which a plain `char` above 127 could give.
    const auto isAllowed = [](unsigned char character) {
        return std::isalnum(character) || character == '_';
    };
    return text.size() == 32 && std::ranges::all_of(text, isAllowed);
}

std::string TextOfLength(const Engine::Settings& settings, const std::string& key, std::size_t length) {
    // Counts with `Utf8::Length`, not in bytes as `IsGroupKey` does.
    return settings.Text(key, fmt::format("a text of {} characters", length),
                         [length](const std::string& text) { return Utf8::Length(text) == length; });
}

}  // namespace

GameSettings::GameSettings(const std::filesystem::path& file) {
    const Engine::Settings settings(file);
    saveKey = settings.Bytes("SaveKey", AesCipher::KeyLength);
    saveIv = settings.Bytes("SaveIv", AesCipher::BlockLength);
    // The bounds given to `Integer` are those of the field, so the cast loses nothing.
    rankIvSeedOffset =
        static_cast<std::int32_t>(settings.Integer("RankIvSeedOffset", Numeric::Int32Min, Numeric::Int32Max));
    serverAddress = settings.Text("ServerAddress", "an IPv4 address", IsAddress);
    serverPort = static_cast<std::int32_t>(settings.Integer("ServerPort", 1, 65535));
    advertUnit = settings.Text("AdvertUnit", "a name", IsName);
    chatGroupKey = settings.Text("ChatGroupKey", "32 letters, digits or underscores", IsGroupKey);
    testIdentityToken = TextOfLength(settings, "TestIdentityToken", 344);
    testMacKey = TextOfLength(settings, "TestMacKey", 40);
    testAccountPrefix = TextOfLength(settings, "TestAccountPrefix", 8);
}
