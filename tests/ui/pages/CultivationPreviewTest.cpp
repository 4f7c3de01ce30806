/*
 * Checks the lines in which a cultivation preview tells what some rounds cost and bring. Two
 * grades and one method are put in as rows first, and a small helper builds the preview, so the
 * cases differ in level, experience and rounds alone.
 */
#include "ui/pages/role/CultivationPreview.h"

#include <gmock/gmock.h>

#include "support/config/ConfigFixture.h"
#include "ui/text/CommonText.h"

using testing::ElementsAre;

namespace {

using CultivationPreviewTest = ConfigFixture;

TEST_F(CultivationPreviewTest, ItTellsWhatTheRoleGainsAndLoses) {
    PutRows("GradeInfo",
            R"([{"Id": 10, "UpExp": 100, "ExpSpeed": 10}, {"Id": 11, "UpExp": 100, "ExpSpeed": 10}])");
    PutRows("GongFaInfo", R"({"Id": 1, "Level": 1, "CultivationSpeed": 15000})");
    const auto& gongFa = ConfigManager::Require<GongFaInfoConfig>(1);
    const auto describe = [&](int lv, int roleExp, int gongFaExp, int rounds) {
        const auto& grade = ConfigManager::Require<GradeInfoConfig>(lv);
        return CultivationPreview{grade, gongFa, roleExp, gongFaExp, 700, 50}.Describe(rounds);
    };
    const auto green = [](const char* text) { return GetColorText(text, {0, 1, 0, 1}); };
    const auto red = [](const char* text) { return GetColorText(text, GameColor::TipColor); };
    const int full = gongFa.GetExp();

    // Two rounds take 600 of the 700 and bring 30: the speed of 10 becomes 15 a round at 15000
    // ten-thousandths.
    EXPECT_THAT(
        describe(10, 0, full / 2 - 30, 2),
        ElementsAre("一周天:300秒", "使用:600/700 + 50", green("修为上限:30/300"), green("功法进度:50%")));
    // 270 leaves room for 30 below the bound of 300, so the gain just fits and both lines turn
    // red.
    EXPECT_THAT(describe(10, 270, full - 30, 2), ElementsAre("一周天:300秒", "使用:600/700 + 50",
                                                             red("修为上限:30/30"), red("功法进度:100%")));
    // Above the bound nothing fits, and the 15 of the single round are lost.
    EXPECT_THAT(describe(10, 999, full, 1),
                ElementsAre("一周天:300秒", "使用:300/700 + 50", red("修为上限:0/0"), red("丢失修为:15"),
                            red("功法进度:100%")));
    // Grade 11 gets nothing from this method, which itself still advances.
    EXPECT_THAT(describe(11, 0, full / 2 - 30, 2),
                ElementsAre(red("功法等级过低,不能获取修为!"), "一周天:300秒", "使用:600/700 + 50",
                            green("修为上限:0/300"), green("功法进度:50%")));
}

}  // namespace
