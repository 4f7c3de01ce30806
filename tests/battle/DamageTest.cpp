/*
 * Checks single blows from GetSkillDamage: the amount, the kind of damage and the random draws
 * behind a hit and a critical. Effect builds the skill entry with its factor, and Land repeats a
 * blow until chance gives the wanted outcome, so that the amounts can be compared exactly. The
 * test of the draws calls GetSkillDamage directly instead, since a repeated blow would hide how
 * many numbers each one takes.
 */
#include "BattleTestTools.h"
#include "battle/BattleCommon.h"
#include "core/random/Random.h"
#include "support/config/ConfigFixture.h"

using namespace testing;
using namespace RoundBattle;
using namespace RoundBattle::BattleCommon;
using enum BattleAttrType;
using ZelvoEngine::Random;

namespace {

class Damage : public ConfigFixture {
protected:
    // The entry's second number picks the damage, 1 physical, 2 magical or 0 the stronger attack,
    // and its third the element, 0 for none. The factor counts in ten-thousandths: 15000 turns 470
    // into 705.
    static SkillEffectConfig::SkillEffect Effect(std::string_view entry, int factor = 10000) {
        SkillEffectConfig::SkillEffect effect(entry);
        effect.SetValue(factor);
        return effect;
    }

    /// Strikes until a blow hits and is critical, or is not, as asked.
    static SkillDamage Land(const BattleUnitPtr& atk, const BattleUnitPtr& def,
                            const SkillEffectConfig::SkillEffect& effect, bool isCrit) {
        // Without special attributes about 9 blows in 100 are critical hits, so a thousand tries
        // practically never run out.
        for (int i = 0; i < 1000; ++i) {
            const auto blow = GetSkillDamage(*atk, *def, effect);
            if (blow.isHit && blow.isCrit == isCrit) return blow;
        }
        throw std::runtime_error("No such blow");
    }
};

TEST_F(Damage, FollowsAttackDefenceElementAndFactor) {
    struct Case {
        BattleUnitPtr atk;
        BattleUnitPtr def;
        std::string_view effect;
        int factor;
        bool isCrit;
        std::uint32_t damage;
        int damageType;
    };
    const auto bare = Fighter({});
    const auto hundred = Fighter({{PhysicalDamage, 100}, {PhysicalDefense, 100}});
    // Far more than 32 bits can hold, to show that the damage stops at 4294967295 and does not
    // wrap.
    const auto huge =
        Fighter({{PhysicalDamage, Numeric::Int32Max}, {PhysicalCriticalDamage, Numeric::Int32Max}});
    // The plain amounts fit 4.7 × attack × (attack + 1) / (attack + defence + 1): 100 against 100
    // gives 470 × 101 / 201, or 236. A defence of -101 makes the divisor 0 and the damage the
    // largest possible, and -500 makes it negative and the damage 0. The effect's own element adds
    // 1.5 times its attack and defence, so 700 and 200 fire count as 1000, and the water is
    // ignored. Kind 0 compares attacks alone: at 100 each it stays physical, although the defence
    // halves that blow.
    const Case cases[] = {
        {hundred, bare, "1,1,0", 10000, false, 470, 1},
        {hundred, bare, "1,1,0", 10000, true, 940, 1},
        {hundred, bare, "1,1,0", 15000, false, 705, 1},
        {hundred, bare, "1,1,0", 0, true, 0, 1},
        {hundred, hundred, "1,1,0", 10000, false, 236, 1},
        {Fighter({{MagicalDamage, 1000}}), Fighter({{MagicalDefense, 500}}), "1,2,0", 10000, false, 3134, 2},
        {Fighter({{PhysicalDamage, 100}, {MagicalDamage, 100}}), hundred, "1,0,0", 10000, false, 236, 1},
        {Fighter({{PhysicalDamage, 99}, {MagicalDamage, 100}}), hundred, "1,0,0", 10000, false, 470, 2},
        {Fighter({{PhysicalDamage, 700}, {FireDamage, 200}, {WaterDamage, 9}}),
         Fighter({{PhysicalDefense, 200}, {FireDefense, 200}}), "1,1,4", 10000, false, 3134, 1},
        // The critical factor is 1 + 601 / 401.
        {Fighter({{MagicalDamage, 100}, {MagicalCriticalDamage, 300}}),
         Fighter({{MagicalCriticalDefense, 50}}), "1,2,0", 10000, true, 1174, 2},
        {huge, bare, "1,1,0", 10000, false, 4294967295, 1},
        {huge, bare, "1,1,0", 10000, true, 4294967295, 1},
        {hundred, Fighter({{PhysicalDefense, -101}}), "1,1,0", 10000, false, 4294967295, 1},
        {hundred, Fighter({{PhysicalDefense, -500}}), "1,1,0", 10000, false, 0, 1},
    };
    for (const auto& c : cases) {
        const auto blow = Land(c.atk, c.def, Effect(c.effect, c.factor), c.isCrit);
        EXPECT_EQ(blow.damage, c.damage) << "case " << &c - cases;
        EXPECT_EQ(ToInt(blow.damageType), c.damageType) << "case " << &c - cases;
    }
}

TEST_F(Damage, DrawsTheHitAndOnlyAfterAHitTheCritical) {
    // The last draws that still count as a hit and as a critical, out of 10000.
    struct Case {
        BattleUnitPtr atk;
        BattleUnitPtr def;
        int lastHitDraw;
        int lastCritDraw;
    };
    const Case cases[] = {
        {Fighter({}), Fighter({}), 9000, 1000},
        // 1300 / 2900 × 0.9 and 1100 / 300 × 0.1.
        {Fighter({{Hit, 100}, {MagicalCritical, 100}}),
         Fighter({{Evasion, 600}, {MagicalCriticalResistance, 10}}), 4034, 3666},
    };
    for (const auto& [atk, def, lastHitDraw, lastCritDraw] : cases) {
        auto draws = Random::Generator();
        // Enough blows to make it likely that the draws right at each limit turn up.
        for (int i = 0; i < 50000; ++i) {
            const auto blow = GetSkillDamage(*atk, *def, Effect("1,2,3"));
            ASSERT_EQ(blow.isHit, draws.Next(10000) <= lastHitDraw);
            // The && skips the second draw after a miss, as the blow itself must. One draw too
            // many would shift all later ones.
            ASSERT_EQ(blow.isCrit, blow.isHit && draws.Next(10000) <= lastCritDraw);
            ASSERT_EQ(blow.elementType, ElementType::Water);
        }
    }
}

TEST_F(Damage, UnknownKindsThrowOnAHit) {
    const auto unit = Fighter({});
    // Land goes on past a miss, so the blow gets to a hit. Its own error has another text and
    // cannot pass for the expected one.
    EXPECT_THAT([&] { Land(unit, unit, Effect("1,3,0"), false); },
                ThrowsMessage<std::exception>(StrEq("未处理的效果伤害类型:3")));
    EXPECT_THAT([&] { Land(unit, unit, Effect("1,1,6"), false); },
                ThrowsMessage<std::exception>(StrEq("找不到该类型的伤害:6")));
}

}  // namespace
