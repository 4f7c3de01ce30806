#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/share/Snapshot.h"

/// Share codes: a snapshot's wire bytes, written in hexadecimal, compressed with Brotli and written in
/// Base64. A code has no cipher and no check value, so anyone can make one say anything.
namespace GameLogic::GameShare::ShareTools {

/// The most bytes of a code, and of what it unpacks to.
inline constexpr std::size_t MaxSize = 64 * 1024;

std::string Create(const PlayerShareData& player);
/// The signed-in player's code.
std::string Share(GameSession& session);

/// Nothing for any text that is not the code of a sound snapshot. White space in it does not matter.
std::optional<PlayerShareData> Parse(std::string_view code);
/// The same, but it throws to say what is wrong.
PlayerShareData parse(std::string_view code);

/// Two upper-case digits a byte.
std::string ByteArrayToHexString(std::string_view bytes);
/// Takes either case and passes over spaces.
std::string HexStringToBytes(std::string_view hex);

/// Brotli, then Base64.
std::string Encode(std::string_view text);
std::string DeEncode(std::string_view code);

}  // namespace GameLogic::GameShare::ShareTools
