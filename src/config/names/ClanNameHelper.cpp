/*
 * Picks a sect name at random from one of two fixed lists, chosen by clan type. Each call advances
 * the service's own generator, so names can repeat.
 */
#include "config/names/ClanNameHelper.h"

#include <array>
#include <span>
#include <string_view>

namespace {

// clang-format off
constexpr std::array<std::string_view, 36> ZhengNames = {
    "归一门", "五行门", "紫霞派", "玄天宗", "隐神谷", "碧水阁", "雪山派", "天元宗",
    "风华山庄", "碧凌谷", "伏龙寺", "碧云轩", "幽谷观", "玄天宫", "金光门", "龙溪派",
    "玉清宗", "万剑山庄", "碧云堂", "太极门", "金玉山庄", "碧波观", "五雷府", "龙门宗",
    "青云宫", "明月堂", "拂云寺", "无相寺", "天凤门", "火元剑派", "玄武府", "桃花剑派",
    "玄门岛", "无量岛", "听雨门", "罗烟宫",
};

// The declared size must match the list: a larger one would add empty names to the draw.
constexpr std::array<std::string_view, 32> MoNames = {
    "黑月谷", "血影宗", "幽冥殿", "妖魔门", "空冥宗", "灭神宗", "暗影派", "魔炎宗",
    "鬼影堂", "炼魂宫", "化血宗", "混世宗", "断魂教", "七煞教", "魔龙堂", "魇影派",
    "三尸教", "噬魂门", "魔音堂", "冥河宫", "叱灵教", "毒龙教", "魔影门", "血色阁",
    "幽冥堂", "噬魂宗", "鬼火门", "阴阳门", "锁魂宗", "幽冥宗", "灭世门", "万妖谷",
};
// clang-format on

}  // namespace

std::string ClanNameHelper::GetName(ClanType clanType) {
    using Names = std::span<const std::string_view>;
    const auto names = clanType == ClanType::MoDao ? Names(MoNames) : Names(ZhengNames);
    // Both bounds are inclusive, hence the 1 taken off.
    std::uniform_int_distribution<std::size_t> index(0, names.size() - 1);
    return std::string(names[index(Current().random_)]);
}
