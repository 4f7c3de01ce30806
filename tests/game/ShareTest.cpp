/*
 * Sends share requests and checks the numbered result, the pushes and the stored imprints. Type 1
 * returns the player's own code, 2 records a code as an imprint, 3 fights an imprint, 4 deletes
 * one and 5 fights a code without recording it. Codes are built from protobuf text, so a test can
 * spoil a single field of an otherwise sound one. A new imprint is locked; a win unlocks it and a
 * defeat leaves it as it was.
 */
#include "engine/files/Files.h"
#include "game/share/ShareTools.h"
#include "protocol/codes/ShortNames.h"
#include "support/game/SessionFixture.h"

using namespace testing;
using namespace GameLogic;
using namespace SmallGame;

namespace {

namespace ShareTools = GameShare::ShareTools;

class Share : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        SignIn();
    }

    /// The code of a snapshot in text form.
    static std::string CodeOf(std::string_view fields) {
        // The fields go in as an argument, since their own braces would be read as placeholders in
        // a format string.
        return ShareTools::Create(Make<GameShare::PlayerShareData>("{}", fields));
    }

    CS_SHARE_RSP SendCode(std::uint32_t type, const std::string& code) {
        auto req = Make<CS_SHARE_REQ>("type: {}", type);
        req.set_content(code);
        auto rsp = Send(req);
        EXPECT_EQ(rsp.type(), type);
        return rsp;
    }

    /// Records a code and returns the guid of its imprint.
    std::int64_t Record(const std::string& code) {
        EXPECT_EQ(SendCode(2, code).ret(), 0);
        EXPECT_THAT(Pushes(), ElementsAre("SYNC_ADD_SHARE"));
        return gameData().FindAll<DB_Share>().back()->guid;
    }

    // Ends in a space so that tests can append further fields. It is sound by itself, with level 1
    // and 1 health.
    const std::string weakling = "share_guid: 77 role_lv: 1 attrs {type: 1 value: 1} ";
};

TEST_F(Share, TheOwnCodeHoldsTheMergedAttributesAndThePlansSkills) {
    SetLevel(LevelType::Cultivation, 3);
    const auto gongFa = Put(DB_GongFa(role().guid, GongFa::IronBody));
    gongFa->exp = 3300;
    gongFa->equip_type = GongFaEquipType::Main;
    const auto slash = Put(DB_Skill(role().guid, Skill::Slash));
    slash->lv = 2;
    // The 0 is an empty place and is skipped, so Slash comes out as skills(1), not skills(2).
    gameData().GetBattlePlan(0)->skills = {Put(DB_Skill(role().guid, Skill::Firestorm))->guid, 0,
                                           slash->guid};

    const auto code = SendCode(1, "").content();
    EXPECT_THAT(ShareTools::DeEncode(code), MatchesRegex("0A[0-9A-F]+"));
    const auto player = ShareTools::parse(code);
    EXPECT_EQ(player.role_name(), role().name);
    EXPECT_EQ(player.role_lv(), 3u);
    EXPECT_EQ(player.share_guid(), role().guid);
    ASSERT_EQ(player.attrs_size(), 26);
    // 3000 from level 3 and 2000 from the gongFa.
    EXPECT_EQ(player.attrs(0).ShortDebugString(), "type: 1 value: 5000");
    EXPECT_EQ(player.attrs(25).ShortDebugString(), "type: 26 value: 300");
    ASSERT_EQ(player.skills_size(), 2);
    EXPECT_EQ(player.skills(1).ShortDebugString(), "config_id: 10001 lv: 2");

    // The player's own code can be neither recorded nor fought.
    for (const int type : {2, 5}) EXPECT_EQ(SendCode(type, code).ret(), -22);
}

TEST_F(Share, EvenAnOddRolesCodeCanBeRead) {
    // 31 letters and two Chinese characters make 33; the name is cut to 32 characters, not bytes,
    // and so keeps one of the two whole.
    role().name = std::string(31, 'a') + "林远";
    const auto slash = Put(DB_Skill(role().guid, Skill::Slash));
    // A code that names a skill twice is refused, as UnsoundCodesAreRefused shows, so the plan's
    // skills cannot go into it just as they stand.
    gameData().GetBattlePlan(0)->skills = {slash->guid, slash->guid};
    PutRows("BattleAttrNumber", R"({"Id": 1, "Speed": -5})");

    EXPECT_EQ(ShareTools::parse(SendCode(1, "").content()).role_name(), std::string(31, 'a') + "林");
}

// The file was made by the brotli and base64 commands from lower-case digits with spaces between the bytes.
TEST_F(Share, AForeignCodeIsRecordedBeatenAndDeleted) {
    const auto code = " " + Engine::Files::Read(TestData("game/share-code.txt")).value();
    EXPECT_TRUE(SendCode(5, code).record().result().atk_is_win());
    EXPECT_THAT(Pushes(), IsEmpty());

    const auto guid = Record(code);
    EXPECT_TRUE(gameData().Find<DB_Share>(guid)->is_lock);
    EXPECT_EQ(SendCode(2, CodeOf(weakling)).ret(), -24) << "another code of the same player";

    // Pets stay out of it.
    const auto pet = Put(DB_Pet::SimpleRandom(role().guid, Monster::Wolf));
    gameData().GetBattlePlan(0)->battle_units.emplace_back(0, FormationUnitType::Pet, pet->guid);
    // The first win unlocks the imprint, and the second finds it unlocked; both push an update.
    for (int win = 0; win < 2; ++win) {
        const auto start = Send<CS_SHARE_REQ>("type: 3 guid: {}", guid).record().start();
        EXPECT_THAT(Pushes(), ElementsAre("SYNC_UPDATE_SHARE"));
        EXPECT_TRUE(start.atk().members(0).is_null());
        EXPECT_EQ(start.def().members(2).role_name(), "苏晚");
        EXPECT_EQ(start.def().members(2).hp(), 500u);
    }

    // After a restart the record comes from the save, which shows that the unlocking was stored.
    Restart();
    const auto stored = SignIn().shares().at(0);
    EXPECT_FALSE(stored.is_lock());
    EXPECT_EQ(stored.skill_id_lv().at(Skill::Slash), 2u);

    EXPECT_EQ(Send<CS_SHARE_REQ>("type: 4 guid: {}", guid).ret(), 0);
    EXPECT_THAT(Pushes(), ElementsAre("SYNC_DELETE_SHARE"));
    EXPECT_EQ(Send<CS_SHARE_REQ>("type: 3 guid: {}", guid).ret(), -31);
    EXPECT_EQ(Send<CS_SHARE_REQ>("type: 4 guid: {}", guid).ret(), -41);
}

TEST_F(Share, AnImprintThatWinsStaysLocked) {
    std::string giant = "share_guid: 77 role_lv: 30";
    // 2147483647 is the largest value that a code may carry; one more is refused in
    // UnsoundCodesAreRefused.
    for (int type = 1; type <= 26; ++type)
        giant += fmt::format(" attrs {{type: {} value: 2147483647}}", type);
    const auto guid = Record(CodeOf(giant));

    const auto rsp = Send<CS_SHARE_REQ>("type: 3 guid: {}", guid);
    EXPECT_EQ(rsp.ret(), 0);
    EXPECT_FALSE(rsp.record().result().atk_is_win());
    EXPECT_THAT(Pushes(), IsEmpty());
    EXPECT_TRUE(gameData().Find<DB_Share>(guid)->is_lock);
}

TEST_F(Share, UnsoundCodesAreRefused) {
    const auto sound = CodeOf(weakling);
    const auto soundHex = ShareTools::DeEncode(sound);
    const auto paddedTo = [&](std::size_t size) {
        // The spaces lengthen the text without changing what it says. `size` must not be below the
        // length of soundHex, or the unsigned difference wraps round.
        return ShareTools::Encode(soundHex + std::string(size - soundHex.size(), ' '));
    };
    // Several of these step just past a limit: attribute types 0 and 27 around 1 to 26, skill
    // levels 0 and 4, a name of 33 characters, and role level 31 where 30 is accepted.
    const std::string codes[] = {
        "",
        "你好",
        "====",
        sound.substr(1),
        sound.substr(0, sound.size() - 4),
        sound + std::string(ShareTools::MaxSize, ' '),
        paddedTo(ShareTools::MaxSize + 1),
        ShareTools::Encode(soundHex + "1"),
        ShareTools::Encode(soundHex + "10-1"),
        CodeOf(weakling + "attrs {type: 1 value: 2}"),
        CodeOf(weakling + "attrs {type: 0}"),
        CodeOf(weakling + "attrs {type: 27}"),
        CodeOf(weakling + "attrs {type: 2 value: 2147483648}"),
        CodeOf(weakling + "skills {config_id: 10001 lv: 1} skills {config_id: 10001 lv: 2}"),
        CodeOf(weakling + "skills {config_id: 404 lv: 1}"),
        CodeOf(weakling + "skills {config_id: 10001 lv: 0}"),
        CodeOf(weakling + "skills {config_id: 10001 lv: 4}"),
        CodeOf(weakling + "role_name: '" + std::string(33, 'a') + "'"),
        CodeOf("share_guid: 77 role_lv: 31 attrs {type: 1 value: 1}"),
        CodeOf("share_guid: 77 role_lv: 1 attrs {type: 1 value: 0}"),
    };
    for (const auto& code : codes) {
        for (const int type : {2, 5}) EXPECT_EQ(SendCode(type, code).ret(), -21) << "case " << &code - codes;
    }

    EXPECT_EQ(SendCode(2, ShareTools::Encode("0A01FF" + soundHex)).ret(), -21) << "a name that is not UTF-8";
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));

    for (const int type : {2, 5}) EXPECT_EQ(SendCode(type, CodeOf("share_guid: 77")).ret(), -23);
    for (const int type : {0, 6}) EXPECT_EQ(SendCode(type, sound).ret(), -99);
    EXPECT_THAT(gameData().FindAll<DB_Share>(), IsEmpty());
    // At exactly MaxSize the same padding is accepted, so the refusal of MaxSize + 1 above is due
    // to the length alone.
    Record(paddedTo(ShareTools::MaxSize));
}

}  // namespace
