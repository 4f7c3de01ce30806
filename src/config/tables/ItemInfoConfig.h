#pragma once

#include "config/BaseConfig.h"
#include "config/GameConst.h"
#include "config/tables/TypedEntry.h"

/// A kind of item.
class ItemInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    struct ItemUseLimit : TypedEntry<UseLimitType> {
        std::string ToString() const;
    };
    struct ItemUseEffect : TypedEntry<UseEffectType> {
        std::string ToString() const;
    };

    COLUMN(std::string, Name);
    COLUMN(int, Type1);  ///< see GameConst
    COLUMN(int, Type2);
    COLUMN(int, Price);  ///< spirit stones
    COLUMN(GameQualityType, Quality);
    COLUMN(std::string, Des);
    COLUMN(std::string, UseEffect);
    COLUMN(std::string, UseLimit);
    COLUMN(int, IsForgeMat);     ///< only 1 means yes
    COLUMN(int, Level);          ///< the realm of a forging material
    COLUMN(std::string, Attrs);  ///< the attribute groups that it may roll; empty for every attribute
    COLUMN(std::string, Icon);

    void OnLoad() override;
    void CheckContent() const override;

    const std::vector<ItemUseLimit>& GetItemUseLimits() const { return limits_; }
    const std::vector<ItemUseEffect>& GetItemUseEffects() const { return effects_; }
    /// What a forging material may roll. A type that two groups list occurs twice.
    const std::vector<BattleAttrType>& GetBattleAttrTypes() const { return attrTypes_; }

    bool IsExistEffect(UseEffectType type) const;
    bool IsMonsterMat() const;
    bool IsOre() const { return Type1 == GameConst::ItemType_Mat && Type2 == GameConst::Mat_KuangShi; }
    /// Throws for an item that is no forging material.
    int GetForgeValue() const;

    std::string GetColorName() const;
    std::string GetItemType1Name() const;
    std::string GetAttrsString() const;

    /// The chance that the item adds to a breakthrough from level `lv`, if it applies there.
    std::optional<int> IsCultivationUpProItem(int lv) const;
    /// Like `TryGetPetExp`, but only for pills.
    std::optional<int> GetPetExpValue() const;

    std::optional<int> TryGetCultivationExp() const { return FirstEffect(UseEffectType::AddCultivationExp); }
    std::optional<int> TryGetAddCultivationUpProbability() const {
        return FirstEffect(UseEffectType::AddCultivationUpProbability);
    }
    std::optional<int> TryGetSkillId() const { return FirstEffect(UseEffectType::LearnSkill); }
    std::optional<int> TryGetDanFangId() const { return FirstEffect(UseEffectType::LearnDanFang); }
    std::optional<int> TryGetPetExp() const { return FirstEffect(UseEffectType::AddPetExp); }
    std::optional<int> TryGetGongFaId() const { return FirstEffect(UseEffectType::LearnGongFa); }

private:
    /// The first argument of the first effect of a type.
    std::optional<int> FirstEffect(UseEffectType type) const;

    std::vector<ItemUseLimit> limits_;
    std::vector<ItemUseEffect> effects_;
    std::vector<BattleAttrType> attrTypes_;
};

/// An article of the shop, by item id. Its price is the item's.
class GoodsConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Name);
    COLUMN(int, StoreId);
    COLUMN(int, Type);

    void CheckContent() const override;
};
