/*
 * Equips and takes off three owned records in one fixed sequence, so each expected code depends on
 * what the steps before it left in place.
 */
#include "protocol/codes/ShortNames.h"
#include "support/game/HandlerFixture.h"

namespace GameLogic {
namespace {

using namespace SmallGame;

using GongFaHandleTest = HandlerFixture;

TEST_F(GongFaHandleTest, ThereIsOneMainAndAsManySecondaryAsTheRealmAllows) {
    gameData().Clear<DB_GongFa>();
    for (const int id : {1, 2, 3}) Put(DB_GongFa(role().guid, id));
    constexpr int Away = 0, Main = 1, Less = 2;
    const struct {
        int id, type, ret;
    } steps[] = {
        {4, Main, -2}, {1, Away, -3}, {1, Main, 0},  {2, Main, -4}, {2, Less, 0}, {3, Less, 0},
        {1, Less, -5}, {1, 7, 0},     {1, Main, -3}, {1, Away, 0},  {2, Main, 0}, {1, Less, 0},
    };
    // {2, Main} gives -4 while 1 is main and succeeds once {1, Away} has freed the place. That
    // move also frees a secondary place, so {1, Less} passes at the end after its earlier -5.
    for (const auto& step : steps) {
        EXPECT_EQ(Ret<CS_SET_GONGFA_REQ>("config_id: {} equip_type: {}", step.id, step.type), step.ret)
            << "step " << &step - steps;
    }
    EXPECT_EQ(Send<CS_SET_GONGFA_REQ>("config_id: 1 equip_type: 9").equip_type(), 9u);
    EXPECT_EQ(Pushes(), Names{"SYNC_UPDATE_GONGFA"});
}

}  // namespace
}  // namespace GameLogic
