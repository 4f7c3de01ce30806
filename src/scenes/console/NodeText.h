#pragma once

#include "engine/view/Controls.h"

namespace MapMaker {

enum class NodeType {
    城镇 = 0,
    村庄 = 1,
    矿山 = 2,
    灵脉 = 3,
    平原 = 4,
    河流 = 5,
    丛林 = 6,
    山谷 = 7,
    湖泊 = 8
};

/// The label of a node while a map is being laid out. It names its object after its text, and shows the
/// node's kind by its colour.
class NodeText final : public Engine::Text {
public:
    Engine::Color GetColor() const;

    NodeType type = NodeType::城镇;

private:
    void Update() override;
};

}  // namespace MapMaker
