/*
 * Guards the message schemas against unintended change. The descriptors of both protocols are
 * written out as text and compared with stored layout files, while fields with unusual encodings
 * are checked byte by byte. A second group of tests walks the code enumerations and demands that
 * the code tables lead from every code to the messages its name implies. The assertions at the end
 * check the same links at compile time.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/files/Files.h"
#include "protocol/codes/LocalCodes.h"
#include "protocol/codes/OnlineCodes.h"
#include "support/engine/EngineFixture.h"
#include "support/protocol/Hex.h"

namespace {

using google::protobuf::FileDescriptor;

/// One line a message and one line a code, with all that the wire depends on.
std::string WireLayout(const FileDescriptor& file) {
    // A repeated field 3 named items of type Role adds " 3:items:Role[]" to its message's line.
    // Names are part of the text, so a mere renaming fails the comparison too, although binary
    // encoding ignores names.
    std::string layout;
    for (int m = 0; m < file.message_type_count(); ++m) {
        const auto& message = *file.message_type(m);
        layout += message.name();
        for (int f = 0; f < message.field_count(); ++f) {
            const auto& field = *message.field(f);
            // Scalars have no message type and are written by their wire-level type name, which
            // tells sint32 from int32.
            const std::string type = field.message_type() ? field.message_type()->name() : field.type_name();
            layout += fmt::format(" {}:{}:{}{}", field.number(), field.name(), type,
                                  field.is_repeated() ? "[]" : "");
        }
        layout += '\n';
    }
    // Takes the file's first enumeration as the codes, so another one declared ahead of it would
    // end up in the layout instead.
    const auto& codes = *file.enum_type(0);
    for (int c = 0; c < codes.value_count(); ++c) {
        layout += fmt::format("{} {}\n", codes.value(c)->name(), codes.value(c)->number());
    }
    return layout;
}

using SchemaFile = EngineFixture;

// The server is released apart from the client, so this layout may grow but never change.
TEST_F(SchemaFile, TheOnlineLayoutIsTheOneThatServersSpeak) {
    EXPECT_EQ(WireLayout(GameProtocol2::GameProtocol2Reflection::Descriptor()),
              Engine::Files::Read(TestData("protocol/online-layout.txt")).value());
}

// The local layout is fixed too: a field that is renumbered, renamed or retyped must be a choice made
// here, never an accident.
TEST_F(SchemaFile, TheLocalLayoutStaysAsItWasLaidDown) {
    EXPECT_EQ(WireLayout(GameProtocol::GameProtocolReflection::Descriptor()),
              Engine::Files::Read(TestData("protocol/local-layout.txt")).value());
}

TEST(Schema, TheLocalFieldsThatBreakThePatternKeepTheirEncoding) {
    using namespace GameProtocol;
    using Protocol::Decode;

    // Zigzag: 3 stands for -2, where a plain int32 would read 3.
    EXPECT_EQ(Decode<CS_REGIST_RSP>(Hex("08 03")).ret(), -2);
    // Tag 58 is 88 = 11 * 8, so arg1 is field 11.
    EXPECT_EQ(Decode<CS_TOWER_COMMON_RSP>(Hex("58 05")).arg1(), 5u);
    EXPECT_EQ(Decode<PB_EQUIP_ATTR>(Hex("08 02 20 03 28 04")).quality(), 3u);
    // A map entry travels as a small message with the key in field 1 and the value in field 2; F4
    // 03 is 116 + 3 * 128 = 500.
    EXPECT_EQ(Decode<PB_SHARE>(Hex("22 05 08 01 10 F4 03")).attr_type_value().at(1), 500u);
    // The fifth byte adds 16 shifted left by 28 bits, which is 2 to the power 32 and needs a
    // 64-bit field.
    EXPECT_EQ(Decode<PB_BATTLE_PLAN_BATTLE_UNIT>(Hex("10 80 80 80 80 10")).unit_type(), 1LL << 32);

    // Read as single entries but written packed: one tag, the length 3 and then the values.
    const auto forge = Decode<CS_EQUIP_FORGE_REQ>(Hex("08 03 08 03 08 07"));
    EXPECT_EQ(Protocol::Encode(&forge), Hex("0A 03 03 03 07"));
}

// Returns void because the fatal assertions inside require it.
void ExpectARouteForEveryCode(const FileDescriptor& file, const Protocol::CodeTable& table) {
    const auto& codes = *file.FindEnumTypeByName("MESSAGE_CODE");
    // Together with the lookups below, equal counts rule out routes that belong to no code.
    EXPECT_EQ(std::ssize(table.Routes()), codes.value_count());

    for (int i = 0; i < codes.value_count(); ++i) {
        const auto& code = *codes.value(i);
        SCOPED_TRACE(code.name());
        const Protocol::Route* route = table.Find(code.number());
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(table.Find(route->name), route);

        // MC_CS_LOGIN becomes CS_LOGIN and implies CS_LOGIN_REQ and CS_LOGIN_RSP, while
        // MC_SYNC_ALL_DATA names its push message directly.
        const std::string stem = code.name().substr(std::string("MC_").size());
        ASSERT_EQ(route->IsPush(), stem.starts_with("SYNC_"));
        if (route->IsPush()) {
            // Descriptors are compared by address, so a message of the same name from the other
            // protocol does not pass.
            EXPECT_EQ(route->reply().GetDescriptor(), file.FindMessageTypeByName(stem));
            EXPECT_EQ(table.FindPush(route->reply()), route);
        } else {
            EXPECT_EQ(route->request().GetDescriptor(), file.FindMessageTypeByName(stem + "_REQ"));
            EXPECT_EQ(route->reply().GetDescriptor(), file.FindMessageTypeByName(stem + "_RSP"));
        }
    }
}

TEST(Schema, EveryCodeReachesItsOwnMessages) {
    ExpectARouteForEveryCode(GameProtocol::GameProtocolReflection::Descriptor(), GameProtocol::Codes());
    ExpectARouteForEveryCode(GameProtocol2::GameProtocol2Reflection::Descriptor(), GameProtocol2::Codes());
}

TEST(Schema, CodesAreLoggedInCamelCase) {
    const auto& codes = GameProtocol::Codes();
    EXPECT_EQ(codes.CodeText(24), "McCsUpSkillLevel");
    EXPECT_EQ(codes.CodeText(110), "McCsTestClearAll");
    EXPECT_EQ(codes.CodeText(2100), "McSyncUpdateRole");
    // A number that is no code is logged as it stands.
    EXPECT_EQ(codes.CodeText(108), "108");
}

static_assert(Protocol::CodeOf<GameProtocol::CS_UP_SKILL_LEVEL_REQ> == 24);
// Both protocols have a message of this name, each with a code of its own.
static_assert(Protocol::CodeOf<GameProtocol::SYNC_ALL_DATA> == 1001);
static_assert(Protocol::CodeOf<GameProtocol2::SYNC_ALL_DATA> == 1000);
static_assert(std::is_same_v<Protocol::ResponseOf<GameProtocol2::CS_LOGIN_REQ>, GameProtocol2::CS_LOGIN_RSP>);

}  // namespace
