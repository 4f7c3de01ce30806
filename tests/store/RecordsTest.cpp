/*
 * Checks what the records do beyond being stored: turning into protobuf messages, being drawn at
 * random and giving battle attributes. Messages are compared as JSON, field by field, with the row
 * that the record was read from. The random tests draw from the game's shared generator, so they
 * either count many draws against their odds or copy the generator to foresee the next numbers.
 */
#include <google/protobuf/util/json_util.h>

#include <nlohmann/json.hpp>

#include "core/random/MathTools.h"
#include "core/time/TimeTool.h"
#include "engine/files/Files.h"
#include "store/Object2Proto.h"
#include "store/RecordAttrs.h"
#include "support/store/StoreFixture.h"

using namespace GameLogic;
using namespace SmallGame;
using namespace testing;
using nlohmann::json;
using Object2Proto::ToProto;
using ZelvoEngine::Random;

namespace {

using RecordsTest = StoreFixture;

/// Expects every field of `message` to hold what the member of that name holds in `row`.
void ExpectFieldsFrom(const json& row, const json& message) {
    // The walk follows the message, not the row, so a member that only the row has goes unnoticed,
    // while a field that the row lacks makes `at` throw.
    if (!message.is_structured()) {
        // Messages write their 64-bit numbers as strings.
        EXPECT_EQ(message.is_string() && row.is_number() ? json(row.dump()) : row, message);
        return;
    }
    if (message.is_array()) {
        // Checked before the loop, so that no index runs past the row and no surplus entry of the
        // row is missed.
        ASSERT_EQ(row.size(), message.size());
    }
    for (const auto& [name, field] : message.items()) {
        SCOPED_TRACE(name);
        // For an array, `items()` gives each index as text, such as "0", and it has to become a
        // number again.
        ExpectFieldsFrom(row.is_array() ? row.at(std::stoi(name)) : row.at(name), field);
    }
}

json AsJson(const google::protobuf::Message& message) {
    google::protobuf::util::JsonPrintOptions options;
    // Without this option `config_id` would be printed as `configId` and not be found in the row.
    options.preserve_proto_field_names = true;
    // Fields that hold 0 or an empty string would otherwise be left out of the JSON and never
    // compared.
    options.always_print_primitive_fields = true;
    std::string text;
    EXPECT_TRUE(google::protobuf::util::MessageToJsonString(message, &text, options).ok());
    return json::parse(text);
}

TEST_F(RecordsTest, EveryFieldOfAMessageComesFromTheRecordsFieldOfThatName) {
    const auto text = Engine::Files::Read(TestData("store/PlayerData.json")).value();
    bool isExist = false;
    const auto sql = JsonSql::GetJsonSql(text, {}, isExist);

    auto golden = json::parse(text);
    const auto row = [&](std::string_view table) -> json& { return golden.at(table).at("data").at(0); };
    // The store has already read the original text, so these lines change only what is expected.
    // Protobuf prints the keys of a map as strings, hence "5" and "1".
    row(DB_Role::FullName)["position"] = {{"x", -3}, {"y", 4}};
    row(DB_GongFa::FullName)["lv"] = 0;
    row(DB_Share::FullName)["attr_type_value"] = {{"5", 120}, {"1", 900}};
    row(DB_Share::FullName)["skill_id_lv"] = {{"10002", 1}};

// `value()` and `at` both throw where a table has no row, so every record passed to this macro
// needs one in the test data.
#define CHECK(Record, ...)                                                                          \
    {                                                                                               \
        SCOPED_TRACE(#Record);                                                                      \
        ExpectFieldsFrom(row(Record::FullName), AsJson(ToProto(sql->SelectOne<Record>().value()))); \
    }
    ROLE_RECORDS(CHECK)
    CHECK(DB_Role)
    CHECK(DB_Clan)
#undef CHECK
    EXPECT_EQ(ToProto(*sql->SelectOne<DB_Share>()).attr_type_value_size(), 2);
}

TEST_F(RecordsTest, ConvertingFailsForAMissingRecordOrNameAndForARepeatedKey) {
    EXPECT_ANY_THROW(ToProto(std::shared_ptr<DB_Item>()));
    EXPECT_ANY_THROW(ToProto(DB_Role()));
    EXPECT_ANY_THROW(ToProto(DB_Equip(1)));

    DB_Share share(1);
    EXPECT_EQ(ToProto(share).name(), "");
    // Both skills have the key 7, so in a map one would silently replace the other. The conversion
    // has to fail instead.
    share.skills = {{7, 1}, {7, 2}};
    EXPECT_ANY_THROW(ToProto(share));
}

TEST_F(RecordsTest, RandomPetsFollowTheirOdds) {
    constexpr int rounds = 100;
    std::array<int, 4> byQuality{};
    std::array<int, 4> bySkillCount{};
    std::set<std::uint32_t> values;
    std::set<std::pair<int, int>> skills;
    // The weights 30, 20, 5 and 2 add up to 57, so 5700 pets should give about 3000, 2000, 500 and
    // 200.
    for (int i = 0; i < 57 * rounds; ++i) {
        const auto pet = DB_Pet::SimpleRandom(std::int64_t{1}, Monster::Wolf);
        ++byQuality.at(pet.GetQuality() - 1);
        // A pet without skills would wrap `size() - 1` round to a huge index, and `at` would
        // throw.
        ++bySkillCount.at(pet.skills.size() - 1);
        ASSERT_EQ(pet.is_lock, pet.GetQuality() >= 3);
        for (const auto& attr : pet.attrs) values.insert(attr.value);
        for (const auto& skill : pet.skills) skills.emplace(skill.config_id, skill.lv);
    }

    // Allows a fifth either way: for the weight 30 the count must lie between 2400 and 3600.
    const auto about = [](int weight) { return AllOf(Gt(weight * rounds * 0.8), Lt(weight * rounds * 1.2)); };
    EXPECT_THAT(byQuality, ElementsAre(about(30), about(20), about(5), about(2)));
    EXPECT_THAT(bySkillCount, ElementsAre(about(30), about(20), about(5), about(2)));
    EXPECT_EQ(*values.begin(), 1u);
    EXPECT_EQ(*values.rbegin(), 101u);
    EXPECT_THAT(skills, ElementsAre(Pair(Skill::Bite, 1), Pair(Skill::Bite, 2), Pair(Skill::Claw, 1),
                                    Pair(Skill::Howl, 1), Pair(Skill::Pounce, 1)));
}

TEST_F(RecordsTest, ARerollPreviewsNewNumbersForTheSameEntries) {
    DB_Pet pet(std::int64_t{1}, Monster::Wolf);
    pet.attrs = {{pet.guid, BattleAttrType::Speed, 500}, {pet.guid, BattleAttrType::Hit, 600}};
    pet.skills = {{pet.guid, Skill::Claw, 9}};
    // A first reroll fills the previews, so the size check further down shows that the second one
    // replaces them and does not append.
    pet.RandomAttr();
    pet.RandomSkill();

    // `auto` makes a copy, so drawing from `coming` foresees the numbers without using them up.
    // `RandomAttr` must run first after this line, or the draws would no longer match.
    auto coming = Random::Generator();
    pet.RandomAttr();
    pet.RandomSkill();
    ASSERT_THAT(pet.random_attrs, SizeIs(2));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(pet.random_attrs[i].attr_type, pet.attrs[i].attr_type);
        // The upper end is exclusive, so the values run from 1 to 101.
        EXPECT_EQ(pet.random_attrs[i].value, static_cast<std::uint32_t>(coming.Next(1, 102)));
    }
    EXPECT_THAT(pet.random_skills, ElementsAre(AllOf(Field(&DB_Pet_Skill::config_id, Skill::Claw),
                                                     Field(&DB_Pet_Skill::lv, 1))));
    // The pet's own numbers stay as they were, since a reroll is only a preview.
    EXPECT_EQ(pet.attrs[0].value, 500u);
    EXPECT_EQ(pet.skills[0].lv, 9u);
}

TEST_F(RecordsTest, MapResourcesAreDrawnByWeight) {
    PutRows("ItemInfo", R"([{"Id": 1030001, "Quality": 2, "Level": 10}, {"Id": 1030002, "Level": 50},
                            {"Id": 3010001, "Quality": 3}])");
    EXPECT_EQ(DB_Map_Ore::GetWeight(ConfigManager::Require<ItemInfoConfig>(Item::Iron)), 80);
    EXPECT_EQ(DB_Map_Plant::GetWeight(ConfigManager::Require<PlantInfoConfig>(Item::Seedling)), 7);

    std::set<int> ores;
    for (int i = 0; i < 100; ++i) ores.insert(DB_Map_Ore::CreateRandom(1).config_id);
    EXPECT_THAT(ores, ElementsAre(Item::Iron, Item::Gold)) << "silver now weighs nothing";
    // Holds only while the fixture's clock stands still between the two calls.
    EXPECT_EQ(DB_Map_Plant::CreateRandom(1).create_time, TimeTool::GetCurTime());
}

TEST_F(RecordsTest, RecordsGiveTheirAttributes) {
    const auto health = [](const GameBattleAttr& attr) {
        return attr[BattleAttrType::Health].GetModifiedValue();
    };

    const auto equip = std::make_shared<DB_Equip>(1);
    equip->attrs = {{equip->guid, 1, 2, 1}, {equip->guid, 1, 1, 1}};
    equip->enhanced_count = 1;
    EXPECT_EQ(equip->attrs[0].GetValue(), 2000u);
    // One enhancement adds a tenth, making 2000 and 1000 into 2200 and 1100. The same piece is
    // passed twice and counts twice, so the sum is 6600.
    EXPECT_EQ(health(GetGameBattleAttr(std::vector{equip, equip})), 2 * (2200 + 1100));

    DB_Pet pet(std::int64_t{1}, Monster::Ghost);
    pet.attrs = {{pet.guid, BattleAttrType::Health, 50}};
    EXPECT_EQ(health(GetGameBattleAttr(pet)), 1500);

    DB_Share share(1);
    // 16777217 is 2^24 + 1, the first whole number that a `float` cannot hold, and it rounds to
    // the 16777216 expected below.
    share.attrs = {{1, 16777217}};
    EXPECT_EQ(health(GetGameBattleAttr(share)), 16777216);
}

}  // namespace
