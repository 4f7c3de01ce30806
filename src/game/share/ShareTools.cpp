#include "game/share/ShareTools.h"

#include <brotli/decode.h>
#include <brotli/encode.h>
#include <fmt/format.h>
#include <openssl/evp.h>

#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "core/services/Debug.h"
#include "protocol/ProtoBufTools.h"
#include "protocol/WireCount.h"
#include "store/json/ListBounds.h"

namespace GameLogic::GameShare::ShareTools {

namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const std::uint8_t* BytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* BufferOf(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

std::string Without(std::string_view text, std::string_view characters) {
    std::string rest(text);
    std::erase_if(rest, [&](char c) { return characters.find(c) != std::string_view::npos; });
    return rest;
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(BufferOf(text), BytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view code) {
    const auto text = Without(code, " \t\r\n");
    // The decoder would take "=" anywhere, and it counts the padding as bytes.
    const auto padding =
        std::string_view(text).substr(std::min(text.find_first_not_of(Base64Digits), text.size()));
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
        throw std::invalid_argument("Not Base64");

    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(BufferOf(bytes), BytesOf(text), static_cast<int>(text.size()));
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string Compress(std::string_view text) {
    auto size = BrotliEncoderMaxCompressedSize(text.size());
    std::string packed(size, '\0');
    if (!BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_DEFAULT_MODE,
                               text.size(), BytesOf(text), &size, BufferOf(packed))) {
        throw std::runtime_error("Cannot compress the share code");
    }
    packed.resize(size);
    return packed;
}

std::string Decompress(std::string_view packed) {
    auto size = MaxSize;
    std::string text(size, '\0');
    if (BrotliDecoderDecompress(packed.size(), BytesOf(packed), &size, BufferOf(text)) !=
        BROTLI_DECODER_RESULT_SUCCESS) {
        throw std::invalid_argument("The share code is damaged or unpacks to too much");
    }
    text.resize(size);
    return text;
}

/// Counts the attribute and skill entries on the wire, before any of them is decoded: a snapshot has one
/// attribute of each type, and far fewer skills than a stored imprint may.
void CheckListLengths(std::string_view bytes) {
    constexpr auto mostSkills = Stored::ListBounds::MostSkills;
    constexpr auto mostAttrs = Stored::ListBounds::AttributeTypes;
    if (Protocol::CountEntries(bytes, PlayerShareData::kAttrsFieldNumber, mostAttrs) > mostAttrs ||
        Protocol::CountEntries(bytes, PlayerShareData::kSkillsFieldNumber, mostSkills) > mostSkills) {
        throw std::invalid_argument("The share code holds more entries than a snapshot has");
    }
}

}  // namespace

std::string Create(const PlayerShareData& player) {
    const auto bytes = ProtoBufTools::Serialize(player);
    if (!bytes) throw std::runtime_error("Cannot encode the snapshot");
    return Encode(ByteArrayToHexString(*bytes));
}

std::string Share(GameSession& session) {
    return Create(GetPlayerShareData(session));
}

std::optional<PlayerShareData> Parse(std::string_view code) {
    if (code.empty()) return std::nullopt;
    try {
        return parse(code);
    } catch (const std::exception& error) {
        Debug::LogError(error);
        return std::nullopt;
    }
}

PlayerShareData parse(std::string_view code) {
    const auto bytes = HexStringToBytes(DeEncode(code));
    CheckListLengths(bytes);
    auto player = ProtoBufTools::Deserialize<PlayerShareData>(bytes);
    if (!player) throw std::invalid_argument("The share code holds no snapshot");
    CheckSnapshot(*player);
    return std::move(*player);
}

std::string ByteArrayToHexString(std::string_view bytes) {
    return fmt::format("{:02X}", fmt::join(BytesOf(bytes), BytesOf(bytes) + bytes.size(), ""));
}

std::string HexStringToBytes(std::string_view hex) {
    const auto digits = Without(hex, " ");
    if (digits.size() % 2 != 0) throw std::invalid_argument("Invalid hex string length");

    std::string bytes(digits.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = &digits[2 * i];
        if (std::from_chars(pair, pair + 2, BufferOf(bytes)[i], 16).ptr != pair + 2) {
            throw std::invalid_argument("Invalid hex digit");
        }
    }
    return bytes;
}

std::string Encode(std::string_view text) {
    return ToBase64(Compress(text));
}

std::string DeEncode(std::string_view code) {
    if (code.size() > MaxSize) throw std::invalid_argument("The share code is too long");
    return Decompress(FromBase64(code));
}

}  // namespace GameLogic::GameShare::ShareTools
