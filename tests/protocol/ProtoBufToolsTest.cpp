/*
 * Checks how player records turn into bytes and back, singly and several at once. One fixed byte
 * string is the yardstick: a filled record must encode to it, and a shuffled encoding must come
 * back to it after a round trip. Damaged input yields an empty optional or a null pointer plus an
 * error line. Taking the captured errors also empties them, so a later count starts from zero.
 */
#include "protocol/ProtoBufTools.h"

#include <gmock/gmock.h>

#include "protocol/GameProtocol.pb.h"
#include "protocol/PlayerShareData.pb.h"
#include "support/engine/LogCapture.h"
#include "support/protocol/Hex.h"

namespace {

using GameLogic::GameShare::Attr;
using GameLogic::GameShare::PlayerShareData;
using GameLogic::GameShare::Skill;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// A tag is the field number times eight plus the wire type, so 1A is field 3 with a length. The
// varint D1 0F is 81 + 15 * 128 = 2001, the skill's config_id.
const std::string Snapshot = Hex("0A 03 61 62 63 10 05 1A 04 08 01 10 64 22 05 08 D1 0F 10 03 28 07");

TEST(ProtoBufTools, WritesTheLayoutThatOtherInstallationsRead) {
    PlayerShareData record;
    EXPECT_EQ(ProtoBufTools::Serialize(record), "");

    record.set_role_name("abc");
    record.set_role_lv(5);
    auto& attr = *record.add_attrs();
    attr.set_type(1);
    attr.set_value(100);
    auto& skill = *record.add_skills();
    skill.set_config_id(2001);
    skill.set_lv(3);
    record.set_share_guid(7);
    EXPECT_EQ(ProtoBufTools::Serialize(record), Snapshot);
}

TEST(ProtoBufTools, ReadsFieldsInAnyOrderAndSkipsStrangers) {
    // Level 9 comes before level 5, so the last value must win. 48 01 is field 9, unknown to the
    // record and to the attribute, and must be gone after the round trip.
    const auto shuffled =
        Hex("28 07 10 09 48 01 22 05 08 D1 0F 10 03 1A 06 10 64 08 01 48 01 10 05 0A 03 61 62 63");
    EXPECT_EQ(ProtoBufTools::Serialize(ProtoBufTools::Deserialize<PlayerShareData>(shuffled).value()),
              Snapshot);
    EXPECT_FALSE(ProtoBufTools::Deserialize<PlayerShareData>("").value().has_role_name());
}

TEST(ProtoBufTools, DamageYieldsNothingAndOneErrorLine) {
    LogCapture log;
    EXPECT_FALSE(ProtoBufTools::Deserialize<PlayerShareData>(std::nullopt));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    // In turn: a string cut short, an unfinished varint, a number where field 1 holds a string, a
    // fixed32 inside an attribute, and a length of 2147483647 with nothing behind it.
    for (const char* damage : {"0A 05 61", "10 80", "08 01", "1A 05 0D 01 00 00 00", "1A FF FF FF FF 07"}) {
        SCOPED_TRACE(damage);
        EXPECT_FALSE(ProtoBufTools::Deserialize<PlayerShareData>(Hex(damage)));
        EXPECT_EQ(ProtoBufTools::Deserialize(Hex(damage), PlayerShareData::default_instance()), nullptr);
        // One line from each of the two overloads.
        EXPECT_EQ(log.TakeErrors().size(), 2u);
    }
}

TEST(ProtoBufTools, SeveralRecordsTravelSideBySideAndAProtocolMessageIsNone) {
    LogCapture log;
    Attr attr;
    attr.set_value(100);
    const GameProtocol::PB_ITEM item;
    const Protocol::Message* records[] = {&attr, &item};

    std::optional<Attr> first;
    // Starts filled, so ending up empty proves that an entry without a record resets its target.
    std::optional<Skill> second = Skill();
    ProtoBufTools::Deserialize(ProtoBufTools::Serializes(records), first, second);
    EXPECT_EQ(first.value().value(), 100u);
    EXPECT_FALSE(second);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("序列化失败:GameProtocol.PB_ITEM\n")));
}

}  // namespace
