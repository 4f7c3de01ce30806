#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/reader/ConfigRecord.h"

/// The layout of a world map: named nodes on a grid, joined by roads where they are neighbours.
class MapConfig : public ConfigRecord {
public:
    class MapNodeConfig : public ConfigRecord {
    public:
        using ConfigRecord::ConfigRecord;

        COLUMN(int, x);
        COLUMN(int, y);
        COLUMN(std::string, name);  ///< the `NodeName` of its MapNodeInfo row
        COLUMN(std::vector<int>, npcs);
    };

    using ConfigRecord::ConfigRecord;

    COLUMN(std::string, name);
    /// The node for whoever stands on no node.
    COLUMN(int, defaultX);
    COLUMN(int, defaultY);
    COLUMN(std::vector<MapNodeConfig>, nodes);

    bool IsExistNode(std::pair<int, int> index) const;
};
