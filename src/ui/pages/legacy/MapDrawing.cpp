/*
 * Shows the part of a map around a centre by giving the grid three callbacks, for nodes, vertical
 * roads and horizontal roads. Each turns a piece's index into a layout position and looks up what
 * lies there.
 */
#include "ui/pages/legacy/MapDrawing.h"

#include "client/mirrors/MapCells.h"

void DrawMap(MapLayoutGroup& grid, const MapConfig& layout, ZelvoEngine::Vector2Int centre,
             const MapNodeRender& render) {
    // The centre counts in cells, layout positions in half cells: (3, 4) gives (6, 8).
    const auto origin = centre * 2;
    grid.SetContent(
        [&](int index, const Node& cell) {
            const auto* node = MapCells::NodeAt(layout, origin + grid.GetNode2Index(index));
            cell->SetActive(node != nullptr);
            if (node) render(*node, cell);
        },
        [&](int index, const Node& road) {
            road->SetActive(MapCells::HasVerRoad(layout, origin + grid.GetVerRoad2Index(index)));
        },
        [&](int index, const Node& road) {
            road->SetActive(MapCells::HasHorRoad(layout, origin + grid.GetHorRoad2Index(index)));
        });
}
