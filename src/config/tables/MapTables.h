#pragma once

#include "config/BaseConfig.h"

/// A world map.
class MapInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Name);
    COLUMN(std::string, Path);  ///< its layout, under "Map/"
};

/// What lives at the layout nodes of one name.
class MapNodeInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(int, MapId);
    COLUMN(std::string, NodeName);
    COLUMN(int, NodeType);
    COLUMN(std::string, Des);
    COLUMN(std::string, MonsterTypes);
    COLUMN(std::string, MonsterStates);
    COLUMN(std::string, PlantList);

    void OnLoad() override;

    const std::vector<int>& GetMonsterTypes() const { return monsterTypes_; }
    const std::vector<int>& GetMonsterStates() const { return monsterStates_; }
    const std::vector<int>& GetPlantList() const { return plants_; }

private:
    std::vector<int> monsterTypes_;
    std::vector<int> monsterStates_;
    std::vector<int> plants_;
};

/// A character who stands on the world map.
class NPCInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Name);
    COLUMN(NPCType, Type);
    COLUMN(std::string, TransmitInfo);
};

/// An area of the idle battle.
class BattleMapConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(int, MapId);
    COLUMN(std::string, NodeName);  ///< the area's name
    COLUMN(int, NodeType);
    COLUMN(std::string, Des);
    COLUMN(std::string, MonsterTypes);
    COLUMN(int, MonsterMaxLv);
    COLUMN(int, LvLimit);  ///< the lowest monster level

    void OnLoad() override;

    const std::vector<int>& GetMonsterTypes() const { return monsterTypes_; }

private:
    std::vector<int> monsterTypes_;
};
