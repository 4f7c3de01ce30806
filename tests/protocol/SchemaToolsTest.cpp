/*
 * Tests two schema helpers: one round-trips messages and prints their fields as text, the other
 * reads the package and the enumerations out of schema source. The parser's sample is crowded with
 * comments, odd spacing and statements that it has to step over.
 */
#include <gmock/gmock.h>

#include "protocol/Sample.pb.h"
#include "protocol/tools/ProtoParser.h"
#include "protocol/tools/ProtobufTools.h"

namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ZelvoGame::ProtobufTools;

TEST(ProtobufTools, DescribesEveryFieldOfADecodedMessage) {
    ZelvoGame::Role role;
    role.set_name("林远");
    role.add_items()->set_uid(1);
    role.add_items()->set_configid(2);

    const auto copy = ProtobufTools::DeSerializable<ZelvoGame::Role>(ProtobufTools::Serializable(role));
    // A field of the message itself is listed even when unset, but inside the JSON of a list entry
    // unset fields are left out.
    EXPECT_EQ(ProtobufTools::GetMessageInfo(copy),
              "Field 1 name 林远\nField 2 exp \nField 3 items [{\"uid\":1}, {\"configId\":2}]\n");
    EXPECT_EQ(ProtobufTools::GetMessageInfo(copy.items(0)),
              "Field 1 uid 1\nField 2 configId 0\nField 3 count 0\n");
}

TEST(ProtoParser, ReadsThePackageAndTheEnumerations) {
    // Declarations inside either kind of comment must not count, and neither the reserved number
    // nor the double assignment may become a value.
    const Proto proto = ProtoParser::Parse(R"(
        /* package Hidden; */ package  Demo ;
        message Role { uint32 lv = 1; }
        enum Colour { RED = 0; // enum Hidden { GREY = 9; }
            reserved 3; A = B = 4; BLUE = -2 }
        enum Empty {})");

    EXPECT_EQ(proto.Package, "Demo");
    EXPECT_THAT(proto.Enums,
                ElementsAre(FieldsAre("Colour", ElementsAre(FieldsAre("RED", 0), FieldsAre("BLUE", -2))),
                            FieldsAre("Empty", ElementsAre())));
    // The sample does declare a message, yet the parser reports none.
    EXPECT_TRUE(proto.Messages.empty());
    // Values have to be decimal; a hexadecimal one is refused, not read as 0.
    EXPECT_THROW(ProtoParser::Parse("enum E { A = 0x1; }"), std::invalid_argument);
}

}  // namespace
