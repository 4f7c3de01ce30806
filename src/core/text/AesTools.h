#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Service.h"

/// AES in CBC mode with PKCS7 padding, between a text and raw bytes. There is no header and no integrity
/// check: a wrong key or damaged bytes throw only if they spoil the padding. An empty argument throws too.
struct AesCipher {
    static constexpr std::int32_t KeyLength = 32;
    static constexpr std::int32_t BlockLength = 16;

    static std::string EncryptStringToBytes_Aes(std::string_view plainText, std::string_view key,
                                                std::string_view iv);
    /// The result is valid UTF-8 without a byte-order mark.
    static std::string DecryptStringFromBytes_Aes(std::string_view cipherText, std::string_view key,
                                                  std::string_view iv);
};

/// The cipher of the save file and the forbidden-word list.
class AesTools : public AesCipher, public Engine::Service<AesTools> {
public:
    /// Both are raw bytes.
    AesTools(std::string key, std::string iv);

    static std::string EncryptString(std::string_view original);
    static std::string DecryptString(std::string_view encrypted);

private:
    std::string key_;
    std::string iv_;
};

/// The cipher of a ranked battle's outcome. The online server derives the same key and vector from the seed.
class AesTools2 : public AesCipher, public Engine::Service<AesTools2> {
public:
    /// The vector's seed lies `ivSeedOffset` beyond the key's.
    explicit AesTools2(std::int32_t ivSeedOffset) : ivSeedOffset_(ivSeedOffset) {}

    static std::string EncryptString(std::string_view original, std::int32_t seed);
    static std::string DecryptString(std::string_view encrypted, std::int32_t seed);
    static std::string GenerateRandomBytes(std::int32_t seed, std::int32_t length);

private:
    static std::string VectorOf(std::int32_t seed);

    std::int32_t ivSeedOffset_;
};
