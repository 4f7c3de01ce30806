/*
 * Renames the label's object and recolours it on each update, from its text and node type.
 */
#include "scenes/console/NodeText.h"

#include <array>

namespace MapMaker {

Engine::Color NodeText::GetColor() const {
    // In the order of `NodeType`.
    static constexpr std::array Colors = {"#F8BD48", "#A43740", "#4B3B1A", "#CB008C", "#5837A4",
                                          "#37A49F", "#6DA437", "#A45A37", "#4857F8"};
    const auto index = static_cast<std::size_t>(type);
    // Type 3 gives "#CB008C"; a value outside the table, even a negative one, gives white.
    return index < Colors.size() ? Engine::Color::Parse(Colors[index]).value() : Engine::Color::White();
}

void NodeText::Update() {
    gameObject()->SetName(GetText());
    SetColor(GetColor());
}

}  // namespace MapMaker
