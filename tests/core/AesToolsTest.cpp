#include "core/text/AesTools.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using testing::SizeIs, testing::StartsWith, testing::ThrowsMessage;
using namespace std::string_literals;

std::string RisingBytes(char first, std::size_t count) {
    std::string bytes(count, '\0');
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

class AesToolsTest : public testing::Test {
    AesTools saveCipher_{RisingBytes(0x00, 32), RisingBytes(0x10, 16)};
    AesTools2 rankCipher_{90731};
};

TEST_F(AesToolsTest, AgreesWithTheOpensslCommand) {
    // printf '闲云录 save\n' | openssl enc -aes-256-cbc -K 000102...1f -iv 101112...1f
    const auto sealed = "\xc5\xf7\x41\x53\xd1\x10\xf5\x24\xeb\x63\xda\x62\x87\xcf\x1e\x65"s;
    EXPECT_EQ(AesTools::EncryptString("闲云录 save\n"), sealed);
    EXPECT_EQ(AesTools::DecryptString(sealed), "闲云录 save\n");

    EXPECT_THAT(AesTools::EncryptString(std::string(16, 'x')), SizeIs(32));
    EXPECT_EQ(AesTools::DecryptString(AesTools::EncryptString("\uFEFF闲\xFF")), "闲\uFFFD");
}

TEST_F(AesToolsTest, TheRankedCipherDerivesItsKeysFromTheSeed) {
    constexpr int Seed = 2147483000;  // Adding the offset wraps.
    const auto sealed = "\x4d\x1e\xc8\xdf\xfe\x03\x1b\xec\x56\xc9\x56\xad\x99\x14\x7b\xac"s;
    EXPECT_EQ(AesTools2::EncryptString("wintoken", Seed), sealed);
    EXPECT_EQ(AesTools2::DecryptString(sealed, Seed), "wintoken");
}

TEST_F(AesToolsTest, BadInputThrows) {
    const auto names = [](const char* argument) {
        return ThrowsMessage<std::invalid_argument>(StartsWith(argument));
    };
    EXPECT_THAT([] { AesTools::EncryptString(""); }, names("plainText"));
    EXPECT_THAT([] { AesTools::DecryptString(""); }, names("cipherText"));
    EXPECT_THAT([] { AesTools::EncryptStringToBytes_Aes("text", "", ""); }, names("Key"));
    EXPECT_THAT([] { AesTools::EncryptStringToBytes_Aes("text", "short", RisingBytes(0, 16)); },
                names("Key"));
    EXPECT_THAT([] { AesTools::EncryptStringToBytes_Aes("text", RisingBytes(0, 32), "short"); }, names("IV"));

    const auto sealed = AesTools::EncryptString(std::string(20, 'x'));
    EXPECT_THROW(AesTools::DecryptString(sealed.substr(0, 31)), std::runtime_error);
    EXPECT_THROW(AesTools::DecryptString(sealed.substr(0, 16)), std::runtime_error);
}

}  // namespace
