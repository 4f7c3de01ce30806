/*
 * Drives the JSON store from its text to typed rows and back to text. The fixture opens a store
 * with a save action that collects the saved texts, so a test can change rows, let a frame run and
 * compare what was handed over. Errors land in the fixture's log and `TakeErrors` empties it, so
 * the order of reads and takes matters. Other tests hold the store's text check against the JSON
 * library's verdict, probe the bounds on size, depth and list length, and measure peak memory
 * through `/proc`.
 */
#include <malloc.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "store/json/JsonText.h"
#include "store/json/ListBounds.h"
#include "support/store/StoreFixture.h"

using namespace GameLogic;
using namespace testing;

namespace {

// The save action captures `this`, so a store opened here must not save once the fixture is gone.
class JsonSqlTest : public StoreFixture {
protected:
    std::shared_ptr<JsonSql> Open(std::string_view text) {
        return JsonSql::GetJsonSql(
            text, [this](const std::string& saved) { saves.push_back(saved); }, isExist);
    }

    // `rows` is the inside of the array, with commas between the rows but no brackets. The doubled
    // braces are escapes for `fmt`: "DB_Item" and `{"guid":1}` give
    // `{"GameLogic.DB_Item":{"data":[{"guid":1}]}}`.
    std::shared_ptr<JsonSql> OpenTable(std::string_view record, std::string_view rows) {
        return Open(fmt::format(R"({{"GameLogic.{}":{{"data":[{}]}}}})", record, rows));
    }

    // Gives the counts in stored order. A row that cannot be read is missing from the result and
    // logs an error on every call, so a test over bad rows has to take those errors before it
    // checks the next step.
    static std::vector<std::uint32_t> Counts(const JsonSql& sql) {
        std::vector<std::uint32_t> counts;
        for (const auto& item : sql.Select<DB_Item>()) counts.push_back(item.count);
        return counts;
    }

    // Set by `GetJsonSql`: true for a proper store, even the empty `{}`, and false for a refused
    // text and for an empty text or `null`.
    bool isExist = false;
    std::vector<std::string> saves;
};

TEST_F(JsonSqlTest, RowsAreSnapshotsThatKeepTheirPlaceAndAreSavedOnceAFrame) {
    const auto sql = Open("");
    constexpr std::int64_t owner = 1;
    std::vector<DB_Item> items = {{owner, 10, 1}, {owner, 11, 2}, {owner, 12, 3}, {owner, 13, 4}};
    for (const auto& item : items) sql->Insert(item);

    // Changed in the local copy only. No `Update` follows for this item, so the store must still
    // read 1.
    items[0].count = 100;
    items[1].count = 20;
    items[3].count = 40;
    sql->Update(items[1]);
    // This overload finds its row by the predicate, where the call above goes by the item's guid.
    sql->Update(items[3], [](const DB_Item& row) { return row.config_id == 13; });
    EXPECT_TRUE(sql->Delete<DB_Item>([](const DB_Item& row) { return row.count == 3; }));
    EXPECT_THAT(Counts(*sql), ElementsAre(1, 20, 40));
    // Both 20 and 40 satisfy the predicate. The row with 20 comes first because an update leaves a
    // row in its place.
    EXPECT_EQ(sql->SelectOne<DB_Item>([](const DB_Item& row) { return row.count > 1; })->guid, items[1].guid);
    // Four inserts, two updates and a delete are pending here. No frame has run, so nothing is
    // saved yet, and the wait below must hand over all seven changes as one text.
    EXPECT_THAT(saves, IsEmpty());

    Wait(1);
    ASSERT_THAT(saves, SizeIs(1));
    EXPECT_THAT(Counts(*Open(saves[0])), ElementsAre(1, 20, 40));
}

// The first half makes calls that must not cause a save: a select on a table that is not there, a
// delete that finds no row, and the clearing of a single table. What they did to the store shows
// only in the text of the next save.
TEST_F(JsonSqlTest, OnlyRealChangesAndFailedUpdatesAskForASave) {
    const auto sql = OpenTable("DB_Skill", R"({"guid":1})");
    EXPECT_THAT(sql->Select<DB_Pet>(), IsEmpty());
    EXPECT_FALSE(sql->DeleteByGuid<DB_Tower>(1));
    sql->Clear<DB_Skill>();
    RunFrame();
    EXPECT_THAT(saves, IsEmpty());

    // The store holds no such item, so the update logs an error and still asks for a save. That
    // first text shows which calls made a table: `DeleteByGuid` and `Update` left empty ones, in
    // the order of the calls, while `Select` left none for DB_Pet. DB_Skill is gone because it was
    // cleared earlier.
    sql->Update(DB_Item(std::int64_t{1}, 2, 3));
    RunFrame();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("更新失败 找不到符合条件的数据:GameLogic.DB_Item"));
    // Clearing the whole store does ask for a save, which is the second text, `{}`.
    sql->Clear();
    RunFrame();
    EXPECT_THAT(saves, ElementsAre(R"({
  "GameLogic.DB_Tower": {
    "data": []
  },
  "GameLogic.DB_Item": {
    "data": []
  }
})",
                                   "{}"));
}

// Two rows are unreadable, one with guid 1 and one with guid 2, and two good rows share guid 2.
// Searching for guid 2 passes the first row by its guid without reading it, fails on the second
// with one error, and settles on the third.
TEST_F(JsonSqlTest, ChangesByGuidTakeTheFirstReadableRowAndReadNoOther) {
    const auto sql = OpenTable("DB_Item", R"({"count":"x","guid":1}, {"count":"x","guid":2},
                                             {"count":5,"guid":2}, {"count":6,"guid":2})");
    auto item = Stored::ReadRow<DB_Item>(R"({"count":50,"guid":2})");
    sql->Update(item);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1)) << "only the bad row with this guid is read";
    // Only the first good match changed, from 5 to 50, and its twin keeps 6. This read goes over
    // all four rows, so it logs both bad ones.
    EXPECT_THAT(Counts(*sql), ElementsAre(50, 6));
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));

    // The delete takes the same path: one error for the bad row with guid 2, then the row with 50
    // is removed. The bad rows themselves stay in the store.
    EXPECT_TRUE(sql->DeleteByGuid<DB_Item>(2));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_THAT(Counts(*sql), ElementsAre(6));
    log.TakeErrors();
}

TEST_F(JsonSqlTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    const auto pet = OpenTable("DB_Pet", R"({"config_id":"x","attrs":null,"colour":"red","config\u005fid":7,
        "skills":[{"lv":"x","lv":2,"pet_guid":-0}],"exp":1,"exp":3})")
                         ->SelectOne<DB_Pet>();
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->config_id, 7u);
    // The only `lv` in the text belongs to the skill inside, so the pet keeps its default.
    EXPECT_EQ(pet->lv, 1u);
    EXPECT_EQ(pet->exp, 3u);
    EXPECT_THAT(pet->attrs, IsEmpty());
    ASSERT_THAT(pet->skills, SizeIs(1));
    EXPECT_EQ(pet->skills[0].lv, 2u);
}

TEST_F(JsonSqlTest, ARowWithAMemberThatDoesNotFitIsLoggedAndLeftOut) {
    // Each row fails by type or by range. The long numbers lie one past a limit: 4294967296 is
    // 2^32, 2147483648 is 2^31 and 9223372036854775808 is 2^63. Unlike a list, a number may not be
    // `null`.
    for (const auto* row : {R"({"lv":"3"})", R"({"lv":-1})", R"({"lv":4294967296})", R"({"lv":1.5})",
                            R"({"lv":null})", R"({"is_lock":1})", R"({"name":5})", R"({"attrs":{}})",
                            R"({"attrs":[null]})", R"({"attrs":[{"lv":[]}]})", R"({"type":2147483648})",
                            R"({"guid":9223372036854775808})", "7", "null"}) {
        SCOPED_TRACE(row);
        // An empty row follows the bad one, giving for example `{"lv":"3"},{}`. It takes defaults
        // throughout and is the one row expected, which shows that a bad row does not take its
        // neighbours with it.
        EXPECT_THAT(OpenTable("DB_Equip", fmt::format("{},{{}}", row))->Select<DB_Equip>(), SizeIs(1));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("GameLogic.DB_Equip")));
    }
}

TEST_F(JsonSqlTest, WhatCannotBeReadIsWrittenBackDigitForDigit) {
    // Rows and unknown members keep their exact characters; only the layout around them is made
    // anew. The number has more digits than a double holds, so reading and reprinting it would
    // change it. The string contains an escaped quote, a bracket, a comma and an escaped
    // backslash, which would end the row early if the scan did not follow strings.
    const auto sql = Open(R"( {"Future.Guild":{"data":[1.50],"n":{ }},"flag":true,"GameLogic.DB_Item":
        {"data":[{"count":123456789012345678901234567890,"z":"\u0041\"],\\"}]}} )");
    EXPECT_EQ(sql->ToString(), R"({
  "Future.Guild": {"data":[1.50],"n":{ }},
  "flag": true,
  "GameLogic.DB_Item": {
    "data": [
      {"count":123456789012345678901234567890,"z":"\u0041\"],\\"}
    ]
  }
})");
}

TEST_F(JsonSqlTest, TextThatIsNoStoreGivesAnEmptyOne) {
    // Deliberately left open after its comma, so that the entries below can add a bad ending. A
    // good table at the front must not survive a fault further on.
    const std::string goodTable = R"({"GameLogic.DB_Role":{"data":[{}]},)";
    // 100,000 nested arrays, which would strain the stack of a reader that calls itself for each
    // level.
    const auto abyss = std::string(100'000, '[') + std::string(100'000, ']');
    // The number is how many errors the text logs: an empty text and `null` count as no store yet
    // and are silent. The entry with a zero byte passes its length, since a plain literal would
    // end at that byte.
    const std::vector<std::pair<std::string, int>> textsAndErrors = {
        {"", 0},
        {"null", 0},
        {"[]", 1},
        {R"({"a":1})", 1},
        {goodTable, 1},
        {std::string("{}\0{", 4), 1},
        {goodTable + "\"x\":\"\xFF\"}", 1},
        {goodTable + R"("x":[1e400]})", 1},
        {goodTable + R"("GameLogic.DB_Item":5})", 1},
        {goodTable + R"("GameLogic.DB_Item":{"data":{}}})", 1},
        {goodTable + R"("GameLogic.DB_Item":{"data":)" + abyss + "}}", 1},
    };
    for (const auto& [text, errors] : textsAndErrors) {
        // Shortened because the deeply nested text is over 200,000 characters long.
        SCOPED_TRACE(text.substr(0, 80));
        EXPECT_EQ(Open(text)->ToString(), "{}");
        EXPECT_FALSE(isExist);
        EXPECT_THAT(log.TakeErrors(), SizeIs(errors));
    }
    // An empty store prints the same `{}` as a refused one, so only `isExist` tells them apart.
    Open("{}");
    EXPECT_TRUE(isExist);
}

/// The store's own check of its text takes what the JSON library takes, and nothing else.
TEST(JsonTextTest, TheTextIsCheckedAsStrictlyAsTheJsonLibraryChecksIt) {
    // No verdict is written down here; the library supplies it. Only `std::runtime_error` counts
    // as a refusal, and another exception would fail the test.
    const auto expectSameVerdict = [](std::string_view text) {
        SCOPED_TRACE(text);
        bool isChecked = true;
        try {
            Stored::JsonText::Check(text);
        } catch (const std::runtime_error&) {
            isChecked = false;
        }
        EXPECT_EQ(isChecked, nlohmann::json::accept(text));
    };
    // The entries go from white space and commas through numbers and literals to UTF-8, escapes
    // and the byte order mark. The UTF-8 ones sit on both sides of a limit: `ED 9F BF` is the last
    // character before the surrogates and `ED A0 80` the first surrogate, while `F4 8F BF BF` is
    // U+10FFFF and `F4 90 80 80` lies beyond it.
    for (const std::string_view text : {"[]",
                                        " [ ] ",
                                        "\t\r\n{}",
                                        "\v[]",
                                        "",
                                        " ",
                                        "[] x",
                                        "[1,]",
                                        "[,1]",
                                        "[1 2]",
                                        "{\"a\"}",
                                        "{,}",
                                        "{\"a\":1,}",
                                        "{\"a\":1 \"b\":2}",
                                        "{1:2}",
                                        "[\"a\":1]",
                                        "[01]",
                                        "[-]",
                                        "[1.]",
                                        "[1e]",
                                        "[-0]",
                                        "[1E+5]",
                                        "[1e-05]",
                                        "[.5]",
                                        "[+1]",
                                        "[-01]",
                                        "[0.0e0]",
                                        "[tru]",
                                        "[nulll]",
                                        "[true,false,null]",
                                        "[Infinity]",
                                        "[\"\xFF\"]",
                                        "[\"\xC0\x80\"]",
                                        "[\"\xC2\x80\"]",
                                        "[\"\xE0\x9F\xBF\"]",
                                        "[\"\xE0\xA0\x80\"]",
                                        "[\"\xED\xA0\x80\"]",
                                        "[\"\xED\x9F\xBF\"]",
                                        "[\"\xF0\x8F\xBF\xBF\"]",
                                        "[\"\xF0\x90\x80\x80\"]",
                                        "[\"\xF4\x8F\xBF\xBF\"]",
                                        "[\"\xF4\x90\x80\x80\"]",
                                        "[\"\xE4\xBA\x91\"]",
                                        "[\"\xE4\xBA\"]",
                                        "[\"\x01\"]",
                                        "[\"\x7F\"]",
                                        "[\"\\x\"]",
                                        "[\"\\/\\b\\f\\n\\r\\t\\\"\\\\\"]",
                                        "[\"\\u00e9\"]",
                                        "[\"\\u00G9\"]",
                                        "[\"\\ud800\"]",
                                        "[\"\\udc00\"]",
                                        "[\"\\ud800\\u0041\"]",
                                        "[\"\\ud83d\\ude00\"]",
                                        "[\"\\uD83D\\uDE00\"]",
                                        "[\"abc]",
                                        "\"abc",
                                        "\xEF\xBB\xBF[]",
                                        " \xEF\xBB\xBF[]",
                                        "\xEF\xBB[]",
                                        "{\"a\":{\"b\":[]}}"}) {
        expectSameVerdict(text);
    }

    // A number that rounds to more than the largest double is refused, one that rounds to 0 is taken, and an
    // integer beyond 64 bits is taken as a double.
    const auto nines = std::string(309, '9');
    const auto tenTo = [](int power) { return "1" + std::string(power, '0'); };
    const auto zeros = std::string(400, '0');
    // Neither the digits nor the exponent decides alone. 1e300 written out with `e8` is 1e308 and
    // fits, but with `e9` it does not. A point followed by 400 zeros and `1e400` is only 0.1, yet
    // with `1e710` it is 1e309. Near the limit the rounding decides: 1.7976931348623158e308 still
    // rounds down to the largest double, and the same number ending in 9 does not.
    for (const auto& text : std::initializer_list<std::string>{
             "[1e400]",
             "[-1e400]",
             "[1E+400]",
             "[1e309]",
             "{\"a\": 1e400}",
             "[1e-400]",
             "[-1e-400]",
             "[2e-324]",
             "[-0.0]",
             "[0e99999999999999999999]",
             "[1e99999999999999999999]",
             "[1e-99999999999999999999]",
             "[1e308]",
             "[1e+0308]",
             "[1e00000000000000000000309]",
             "[9.99e307]",
             "[99e307]",
             "[1.7976931348623157e308]",
             "[1.7976931348623158e308]",
             "[1.7976931348623159e308]",
             "[1.8e308]",
             "[-1.8e308]",
             "[0.1e309]",
             "[10e308]",
             "[18446744073709551615]",
             "[18446744073709551616]",
             "[-9223372036854775808]",
             "[-9223372036854775809]",
             "[" + tenTo(308) + "]",
             "[" + tenTo(311) + "]",
             "[-" + tenTo(311) + "]",
             "[" + nines.substr(1) + "]",
             "[" + nines + "]",
             "[" + nines.substr(1) + ".9]",
             "[" + nines + ".5]",
             "[" + tenTo(400) + "e-400]",
             "[" + tenTo(400) + "e-99999999999999999999]",
             "[" + tenTo(300) + "e8]",
             "[" + tenTo(300) + "e9]",
             "[0." + zeros + "1e400]",
             "[0." + zeros + "1e710]",
         }) {
        expectSameVerdict(text);
    }
}

/// Nesting is bounded once, where the text is checked, at `MaxDepth` levels.
TEST(JsonTextTest, TextNestedDeeperThanTheBoundIsRefused) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The bound itself is allowed, and `Check` hands back the text it was given. One level more is
    // refused.
    EXPECT_EQ(Stored::JsonText::Check(nested(Stored::JsonText::MaxDepth)),
              nested(Stored::JsonText::MaxDepth));
    EXPECT_THAT([&] { Stored::JsonText::Check(nested(Stored::JsonText::MaxDepth + 1)); },
                ThrowsMessage<std::runtime_error>(HasSubstr("nested too deeply")));
}

/// The identifiers that a store holds are its integer "guid" members, each as the JSON library reads it.
TEST_F(JsonSqlTest, StoredIdentifiersAreTheIntegerGuidsAsTheJsonLibraryReadsThem) {
    // 18446744073709551615 is 2^64 - 1 and becomes -1 as a signed 64-bit guid. One more no longer
    // fits 64 bits and is read as a double, so it is no identifier, just as 7.0 and 7e0 are not.
    // In the last row 11 replaces the earlier 9, and the 10 of the record inside counts too. The
    // -0 adds no entry.
    const auto sql = OpenTable("DB_Item", R"({"guid": 5}, {"guid": -3}, {"guid": 18446744073709551615},
        {"guid": -0}, {"guid": 7.0}, {"guid": 7e0}, {"guid": "8"}, {"guid": 18446744073709551616},
        {"guid": -9223372036854775809}, {"guid": [9]}, {"guid": 9, "attrs": [{"guid": 10}], "guid": 11})");
    EXPECT_THAT(sql->StoredGuids(), ElementsAre(5, -3, -1, 10, 11));
}

TEST_F(JsonSqlTest, AnotherPlayersStoreIsBounded) {
    const auto repeated = [](std::string_view piece, int count) {
        std::string text;
        while (count-- > 0) text += piece;
        return text;
    };
    // The texts are 100,001 entries in one table, 1,001 members in one store, and `{}` followed by
    // 16 MiB of spaces.
    for (const auto& text :
         {R"({"GameLogic.DB_Pet":{"data":[)" + repeated("0,", 100'000) + "0]}}",
          "{" + repeated(R"("a":{},)", 1000) + R"("a":{}})", "{}" + std::string(16 << 20, ' ')}) {
        // The empty save action marks the store as another player's.
        JsonSql::GetJsonSql(text, {}, isExist);
        EXPECT_FALSE(isExist);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no proper")));
    }
}

TEST_F(JsonSqlTest, ListsLongerThanPlayCanFillAreRefusedBeforeTheyAreRead) {
    // Builds one row, so "skills", 2 and "0" give `{"guid": 5, "skills": [0,0]}`.
    const auto row = [](std::string_view member, int entries, std::string_view entry) {
        std::string list;
        for (int i = 0; i < entries; ++i) list += fmt::format("{}{}", i ? "," : "", entry);
        return fmt::format(R"({{"guid": 5, "{}": [{}]}})", member, list);
    };
    const std::vector<std::tuple<std::string_view, std::string, bool>> tablesRowsAndFits = {
        {"DB_Battle_Plan", row("battle_units", 10, "{}"), true},
        {"DB_Battle_Plan", row("battle_units", 11, "{}"), false},
        {"DB_Battle_Plan", row("battle\\u005funits", 11, "{}"), false},
        {"DB_Battle_Plan", row("skills", 64, "0"), true},
        {"DB_Battle_Plan", row("skills", 65, "0"), false},
        {"DB_Pet", row("skills", 65, "{}"), false},
        {"DB_Pet", row("random_skills", 65, "{}"), false},
        {"DB_Battle_Plan", row("equips", 6, "0"), true},
        {"DB_Battle_Plan", row("equips", 7, "0"), false},
        {"DB_Battle_Plan", row("gfs", 4, "0"), true},
        {"DB_Battle_Plan", row("gfs", 5, "0"), false},
        {"DB_Pet", row("attrs", 4, "{}"), true},
        {"DB_Pet", row("attrs", 5, "{}"), false},
        {"DB_Pet", row("random_attrs", 5, "{}"), false},
        {"DB_Equip", row("attrs", 84, "{}"), true},
        {"DB_Equip", row("attrs", 85, "{}"), false},
        {"DB_Share", row("attrs", 26, R"({"Item1":1,"Item2":2})"), true},
        {"DB_Share", row("attrs", 27, "{}"), false},
        {"DB_Share", row("skills", 65, "{}"), false},
        {"DB_Item", row("skills", 65, "0"), true},
        {"DB_Item", row("attrs", 85, "0"), true},
    };
    for (const auto& [table, text, fits] : tablesRowsAndFits) {
        SCOPED_TRACE(text.substr(0, 40));
        const auto store = fmt::format(R"({{"GameLogic.{}":{{"data":[{}]}}}})", table, text);
        JsonSql::GetJsonSql(store, {}, isExist);
        EXPECT_EQ(isExist, fits);
        EXPECT_EQ(Open(store)->ToString() != "{}", fits);
        // The text is opened twice, as another player's store and as the player's own, and each
        // refusal logs one error.
        EXPECT_THAT(log.TakeErrors(), SizeIs(fits ? 0 : 2));
    }
}

class ShippedTablesTest : public StoreFixture {
protected:
    // GoogleTest constructs the fixture before it calls `SetUp`, so the flag is already set by
    // then.
    ShippedTablesTest() { usesShippedTables = true; }
};

/// Honest play stays within every bound: the shipped tables decide how much can be worn and forged.
TEST_F(ShippedTablesTest, TheBoundsOnListsLeaveRoomForAllThatTheTablesAllow) {
    namespace Bounds = Stored::ListBounds;
    std::size_t pieces = 0;
    std::size_t gongFa = 0;
    int forgeValue = 0;
    for (const auto* realm : ConfigManager::GetConfigs<StateInfoConfig>()) {
        pieces = std::max(pieces, static_cast<std::size_t>(realm->EquipCount));
        gongFa = std::max(gongFa, static_cast<std::size_t>(realm->GongfaCount) + 1);
        for (const auto* track : ConfigManager::GetConfigs<ForgingInfoConfig>()) {
            // Takes the highest value over every pairing of a realm with a forging track.
            forgeValue = std::max(forgeValue, ConfigManager::GetForgeValue(realm->Id, track->Id));
        }
    }
    // Starts at the largest `int` so that the first forging material replaces it.
    int leastMaterial = std::numeric_limits<int>::max();
    for (const auto* item : ConfigManager::GetConfigs<ItemInfoConfig>()) {
        if (item->IsForgeMat == 1) leastMaterial = std::min(leastMaterial, item->GetForgeValue());
    }
    // These are equalities, so a bound that has become too wide for the tables fails as well as
    // one that is too narrow.
    EXPECT_EQ(Bounds::WornEquipment, pieces);
    EXPECT_EQ(Bounds::WornGongFa, gongFa);
    // The most attributes come from spending the highest forge value on the cheapest material. The
    // integer division drops a remainder that would not pay for another piece.
    EXPECT_EQ(Bounds::EquipAttributes, static_cast<std::size_t>(forgeValue / leastMaterial));
    EXPECT_EQ(Bounds::AttributeTypes, AllBattleAttrTypes.size());
}

/// How much more memory the process holds at its peak while `work` runs, in bytes.
std::int64_t PeakGrowthOf(const auto& work) {
    // A line such as `VmRSS:  1234 kB` gives 1234 * 1024 = 1263616 bytes, since `stoll` skips the
    // blanks and stops before the unit. A missing key gives 0, written `0LL` because both returns
    // of the lambda must have the same type.
    const auto read = [](std::string_view key) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(key)) return std::stoll(line.substr(key.size())) * 1024;
        }
        return 0LL;
    };
    // Hands free heap pages back to the system first. Otherwise `work` could fill pages that are
    // already counted, and its growth would not show.
    malloc_trim(0);
    // Writing 5 resets the peak `VmHWM` to the present size. The temporary stream closes at the
    // end of the statement, so the reset is done before `VmRSS` is read.
    std::ofstream("/proc/self/clear_refs") << "5";
    const auto before = read("VmRSS:");
    work();
    return read("VmHWM:") - before;
}

/// A member of a row, of a record inside a row or of the store that no record has costs no more than its
/// text, however many entries it holds, and the rest of the store is read as ever.
TEST_F(JsonSqlTest, MembersThatNoRecordHasArePassedOverWithoutBeingBuilt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The address sanitizer keeps freed memory back";
#endif
    std::string weight = "[";
    for (int i = 0; i < 1'000'000; ++i) weight += "{},";
    // Turns the last comma into the closing bracket, which leaves a list of a million empty
    // objects in about 3 MB of text.
    weight.back() = ']';
    const auto pet = R"("config_id": 7, "attrs": [{"attr_type": 2, "value": 9}], "guid": 5)";
    // The heavy list stands in turn as an unknown member of a row, of an attribute inside a row,
    // and of the store itself. The second text has an extra row for it, which the search for guid
    // 5 passes over.
    for (const auto& store : {
             fmt::format(R"({{"GameLogic.DB_Pet":{{"data":[{{"colour": {}, {}}}]}}}})", weight, pet),
             fmt::format(R"({{"GameLogic.DB_Pet":{{"data":[{{"attrs":[{{"colour": {}}}]}}, {{{}}}]}}}})",
                         weight, pet),
             fmt::format(R"({{"Future.Guild": {}, "GameLogic.DB_Pet":{{"data":[{{{}}}]}}}})", weight, pet),
         }) {
        // Another player's store, and the player's own, which keeps what it does not know as it came.
        for (const auto& saveAction :
             {JsonSql::SaveAction(), JsonSql::SaveAction([](const std::string&) {})}) {
            std::vector<DB_Pet> pets;
            const auto growth = PeakGrowthOf([&] {
                pets =
                    JsonSql::GetJsonSql(store, saveAction, isExist)->Select<DB_Pet>([](const DB_Pet& held) {
                        return held.guid == 5;
                    });
            });
            // Leaves room for a copy of the text, but not for an object built for each
            // three-character entry.
            EXPECT_LT(growth, 2 * std::ssize(store));
            ASSERT_THAT(pets, SizeIs(1));
            EXPECT_EQ(pets[0].config_id, 7u);
            ASSERT_THAT(pets[0].attrs, SizeIs(1));
            EXPECT_EQ(pets[0].attrs[0].value, 9u);
        }
    }
}

}  // namespace
