/*
 * Works out what a number of rounds would give the role and the gong fa, and puts it into lines of
 * text for the number popup. It only calculates from the values it was built with and asks the
 * server nothing.
 */
#include "ui/pages/role/CultivationPreview.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/text/NumberText.h"
#include "ui/pages/gongfa/GongFaProgress.h"
#include "ui/pages/role/ExpColor.h"
#include "ui/text/CommonText.h"

float CultivationPreview::Progress(std::int64_t gain) const {
    return GetGongFaProgress(Numeric::Saturate<std::uint32_t>(gongFaExp + gain), gongFa.GetExp());
}

std::vector<std::string> CultivationPreview::Describe(int rounds) const {
    using namespace GameConst;
    // Multiplies before dividing, so the fraction is dropped once, at the end. A product that
    // wraps can turn negative, which is why the next steps count a negative gain as none.
    const std::int64_t gain =
        Numeric::WrapMultiply(std::int64_t{grade.ExpSpeed} * rounds, gongFa.CultivationSpeed) / RateScale;
    const bool isOutgrown = grade.Id > gongFa.MaxLv();
    const auto effective = isOutgrown ? 0 : std::max<std::int64_t>(gain, 0);
    // The role may hold several times the experience of one level. With a room of 100 and an
    // effective gain of 130, 100 is added and 30 is reported as lost.
    const auto room = std::max<std::int64_t>(std::int64_t{Cultivation_Max_Exp} * grade.UpExp - roleExp, 0);
    const auto added = std::min(effective, room);
    const float progress = Progress(gain);

    std::vector<std::string> lines;
    if (isOutgrown) lines.push_back(GetColorText("功法等级过低,不能获取修为!", GameColor::TipColor));
    lines.push_back(fmt::format("一周天:{0}秒", Cultivation_Round));
    lines.push_back(fmt::format("使用:{0}/{1} + {2}", rounds * Cultivation_Round, hangTime, storedTime));
    lines.push_back(GetColorText(fmt::format("修为上限:{0}/{1}", added, room), GetExpColor(added < room)));
    if (effective > room) {
        lines.push_back(GetColorText(fmt::format("丢失修为:{0}", effective - room), GameColor::TipColor));
    }
    lines.push_back(GetColorText("功法进度:" + NumberText::Percent(progress), GetExpColor(progress < 1)));
    return lines;
}
