/*
 * Encrypts and decrypts text with AES in CBC mode through OpenSSL. Both directions run through
 * `Transform`, which checks key and vector, and decrypted bytes then pass through
 * `Utf8::FromFileBytes`. `AesTools` takes its key and vector from the current service, while
 * `AesTools2` derives both from a seed, so the two sides must agree on the seed and on the offset.
 */
#include "core/text/AesTools.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "core/maths/Numeric.h"
#include "core/random/SeededRandom.h"
#include "core/text/Utf8.h"

namespace {

// The values are those that `EVP_CipherInit` expects for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

void RequireContent(std::string_view argument, std::string_view name) {
    if (argument.empty()) throw std::invalid_argument(fmt::format("{} must not be empty", name));
}

const EVP_CIPHER* VariantFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::invalid_argument("Key must have 16, 24 or 32 bytes");
    }
}

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Transform(Direction direction, std::string_view input, std::string_view key,
                      std::string_view iv) {
    RequireContent(key, "Key");
    RequireContent(iv, "IV");
    if (iv.size() != AesCipher::BlockLength) throw std::invalid_argument("IV must have 16 bytes");
    // OpenSSL takes lengths as `int`, and the sum is also the size of the output buffer.
    if (!std::in_range<int>(input.size() + AesCipher::BlockLength))
        throw std::length_error("Too long for AES");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes on encryption: 16 bytes become 32 and 20 also become 32. The
    // extra block leaves room for that.
    std::string output(input.size() + AesCipher::BlockLength, '\0');
    auto* target = reinterpret_cast<unsigned char*>(output.data());
    int bodyLength = 0;
    int tailLength = 0;
    // Each step needs the one before, so the chain stops at the first failure. A key of the wrong
    // size leaves through the exception of `VariantFor` instead, and the context is still freed.
    const bool succeeded = context &&
                           EVP_CipherInit(context.get(), VariantFor(key), BytesOf(key), BytesOf(iv),
                                          static_cast<int>(direction)) &&
                           EVP_CipherUpdate(context.get(), target, &bodyLength, BytesOf(input),
                                            static_cast<int>(input.size())) &&
                           EVP_CipherFinal_ex(context.get(), target + bodyLength, &tailLength);
    if (!succeeded) {
        const char* reason = ERR_reason_error_string(ERR_peek_last_error());
        // The error queue outlasts this call, so an entry left in it could be taken for the cause
        // of a later failure. The reason text is static and stays valid.
        ERR_clear_error();
        throw std::runtime_error(fmt::format("AES failed: {}", reason ? reason : "unknown reason"));
    }
    // Cuts off the unused part of the buffer, which would otherwise remain as zero bytes.
    output.resize(bodyLength + tailLength);
    return output;
}

}  // namespace

std::string AesCipher::EncryptStringToBytes_Aes(std::string_view plainText, std::string_view key,
                                                std::string_view iv) {
    RequireContent(plainText, "plainText");
    return Transform(Direction::Encrypt, plainText, key, iv);
}

std::string AesCipher::DecryptStringFromBytes_Aes(std::string_view cipherText, std::string_view key,
                                                  std::string_view iv) {
    RequireContent(cipherText, "cipherText");
    return Utf8::FromFileBytes(Transform(Direction::Decrypt, cipherText, key, iv));
}

AesTools::AesTools(std::string key, std::string iv) : key_(std::move(key)), iv_(std::move(iv)) {}

std::string AesTools::EncryptString(std::string_view original) {
    return EncryptStringToBytes_Aes(original, Current().key_, Current().iv_);
}

std::string AesTools::DecryptString(std::string_view encrypted) {
    return DecryptStringFromBytes_Aes(encrypted, Current().key_, Current().iv_);
}

std::string AesTools2::EncryptString(std::string_view original, std::int32_t seed) {
    return EncryptStringToBytes_Aes(original, GenerateRandomBytes(seed, KeyLength), VectorOf(seed));
}

std::string AesTools2::DecryptString(std::string_view encrypted, std::int32_t seed) {
    return DecryptStringFromBytes_Aes(encrypted, GenerateRandomBytes(seed, KeyLength), VectorOf(seed));
}

std::string AesTools2::GenerateRandomBytes(std::int32_t seed, std::int32_t length) {
    std::string bytes(length, '\0');
    // A fresh generator starts the sequence anew, so equal seeds give equal bytes and the game's
    // shared generator is not advanced. A shorter length gives a prefix of a longer one.
    ZelvoEngine::SeededRandom(seed).NextBytes(bytes);
    return bytes;
}

std::string AesTools2::VectorOf(std::int32_t seed) {
    // The sum may pass Int32Max. It then wraps to the negative end, which `SeededRandom` accepts
    // as a seed.
    return GenerateRandomBytes(Numeric::WrapAdd(seed, Current().ivSeedOffset_), BlockLength);
}
