#pragma once

#include "core/maths/Numeric.h"

/// The fixed numbers of the rules. The Const table gives some of them display names, and never changes them.
namespace GameConst {

// An item's `Type1`.
inline constexpr int ItemType_Mat = 1;
inline constexpr int ItemType_Consumable = 2;
inline constexpr int ItemType_Other = 3;

// `Type2` of a material: herb, monster part, ore, refining material.
inline constexpr int Mat_CaoYao = 1;
inline constexpr int Mat_YaoShou = 2;
inline constexpr int Mat_KuangShi = 3;
inline constexpr int Mat_JingLian = 4;

// `Type2` of a consumable: pill, recipe, gong fa, skill, anything else.
inline constexpr int Consumable_DanYao = 1;
inline constexpr int Consumable_DanFang = 2;
inline constexpr int Consumable_GongFa = 3;
inline constexpr int Consumable_Skill = 4;
inline constexpr int Consumable_Other = 5;

// `Type2` of the remaining items.
inline constexpr int Other_Seed = 1;

inline constexpr int Equip_Attack = 1;
inline constexpr int Equip_Defense = 2;
inline constexpr int Equip_Support = 3;

inline constexpr int Item_Quality_Fan = 1;
inline constexpr int Item_Quality_Jing = 2;
inline constexpr int Item_Quality_Ling = 3;
inline constexpr int Item_Quality_Xian = 4;
inline constexpr int Item_Quality_Shen = 5;

// The `type` of a `PB_REWARD`.
inline constexpr int Reward_Item = 1;
inline constexpr int Reward_Exp = 2;
inline constexpr int Reward_Money = 3;

inline constexpr int Exp_Role = 1;
inline constexpr int Exp_LianDan = 2;

// Spirit stones and immortal stones.
inline constexpr int Money_LingShi = 1;
inline constexpr int Money_XianShi = 2;

inline constexpr int LingTian_Count = 6;  ///< herb fields
inline constexpr int Skill_Equip_Count = 5;
inline constexpr int Equip_Plan_Count = 3;
inline constexpr int Cultivation_Max_Exp = 3;  ///< times the cost of the next breakthrough
inline constexpr int Cultivation_Round = 300;  ///< seconds

inline constexpr int Forge_Success_Rate = 7000;  ///< ten-thousandths
inline constexpr int Init_GongFa_Id = 2039999;
inline constexpr int Init_Task_Id = 1001001;

inline constexpr int Battle_Event1 = 1;
inline constexpr int Battle_Event2 = 2;
inline constexpr int Battle_Event3 = 3;
inline constexpr int Battle_Event4 = 4;
inline constexpr int Battle_Event5 = 5;

inline constexpr int Monster_Type1 = 1;
inline constexpr int Monster_Type2 = 2;
inline constexpr int Monster_Type3 = 3;
inline constexpr int Monster_Type4 = 4;
inline constexpr int Monster_Type5 = 5;
inline constexpr int Monster_Type6 = 6;

inline constexpr int Monster_Quality1 = 1;
inline constexpr int Monster_Quality2 = 2;
inline constexpr int Monster_Quality3 = 3;

inline constexpr int GongFa_Type1 = 1;
inline constexpr int GongFa_Type2 = 2;
inline constexpr int GongFa_Type3 = 3;
inline constexpr int GongFa_Type4 = 4;
inline constexpr int GongFa_Type5 = 5;

}  // namespace GameConst

/// The items that the rules name by id.
namespace ItemConst {

inline constexpr int PetSkillRandomItemConfigId = 2010001;  ///< spent to reroll a pet's skill levels
inline constexpr int PetAttrRandomItemConfigId = 2010002;   ///< spent to reroll a pet's aptitudes
inline constexpr int PetDecItemConfigId = 2010003;          ///< what dismantling a pet yields
inline constexpr int EquipDecItemConfigId = 1041001;        ///< from dismantled equipment, for refining

}  // namespace ItemConst

/// Rates, chances and factors are whole ten-thousandths, so this is 100%.
inline constexpr int RateScale = Numeric::TenThousand;
