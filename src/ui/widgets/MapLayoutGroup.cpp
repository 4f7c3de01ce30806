/*
 * Builds a map of nodes and roads from three templates and lets callbacks fill them. Each kind of
 * piece is laid out by the same code from the coordinates of its first, top left piece, which
 * yields the column and row counts, the coordinates of every index and the positions. These starts
 * derive from the half size in the view's properties.
 */
#include "ui/widgets/MapLayoutGroup.h"

#include <algorithm>

namespace {

constexpr float ExtraHeight = 200;

/// Pieces of one kind lie two apart and mirror around the origin, so the first one tells how many there are.
int ColumnCount(ZelvoEngine::Vector2Int start) {
    // For size (2, 1) the nodes start at (-4, 2), which makes 5 columns and 3 rows. Horizontal
    // roads start at (-3, 2) for 4 by 3, vertical ones at (-4, 1) for 5 by 2.
    return 1 - start.x;
}

int RowCount(ZelvoEngine::Vector2Int start) {
    return 1 + start.y;
}

// Takes the vector by value, so a callback that calls Init does not disturb the loop. An empty
// callback skips the kind.
void RenderAll(const std::vector<Node> pieces, const RowRender& render) {
    for (int index = 0; render && index < std::ssize(pieces); ++index) render(index, pieces[index]);
}

}  // namespace

MapLayoutGroup::Vector2Int MapLayoutGroup::size() const {
    return {std::max(1, static_cast<int>(Number("halfColumns"))),
            std::max(1, static_cast<int>(Number("halfRows")))};
}

void MapLayoutGroup::SetSize(Vector2Int halfExtent) {
    // Init has to follow before indices and pieces match again, because the coordinate helpers
    // compute from the view's current size.
    view().Set("halfColumns", static_cast<double>(halfExtent.x));
    view().Set("halfRows", static_cast<double>(halfExtent.y));
}

void MapLayoutGroup::Init() {
    nodes_ = Build("nodeContent", "nodeTemplate", NodeStartIndex());
    horRoads_ = Build("horRoadContent", "horRoadTemplate", HorRoadStartIndex());
    verRoads_ = Build("verRoadContent", "verRoadTemplate", VerRaodStartIndex());

    // There is always a first node, as size() is at least (1, 1) and so gives nine or more.
    const auto node = nodes_.front()->view().Size();
    const auto w = static_cast<float>(size().x);
    const auto h = static_cast<float>(size().y);
    view().SetSize({node.x * (2 * w + 1) + Number("spaceX") * w,
                    node.y * (2 * h + 1) + Number("spaceY") * h + ExtraHeight});
}

void MapLayoutGroup::SetContent(const RowRender& renderNode, const RowRender& renderVerRoad,
                                const RowRender& renderHorRoad) {
    if (nodes_.empty()) Init();
    RenderAll(nodes_, renderNode);
    RenderAll(verRoads_, renderVerRoad);
    RenderAll(horRoads_, renderHorRoad);
}

MapLayoutGroup::Vector2Int MapLayoutGroup::Coordinates(Vector2Int start, int index) {
    // Horizontal road 5 in size (2, 1) has 4 columns, so it lies at (-3 + 2 * 1, 2 - 2 * 1) = (-1,
    // 0), between the nodes (-2, 0) and (0, 0).
    return {start.x + 2 * (index % ColumnCount(start)), start.y - 2 * (index / ColumnCount(start))};
}

std::vector<Node> MapLayoutGroup::Build(const char* content, const char* look, Vector2Int start) const {
    const auto parent = gameObject()->Find(content);
    // Clears all children of the content object, so nothing else should be kept under it.
    for (const auto& old : parent->Children()) old->Destroy();

    std::vector<Node> pieces;
    for (int index = 0; index < ColumnCount(start) * RowCount(start); ++index) {
        const auto place = Coordinates(start, index);
        pieces.push_back(Engine::GameObject::Instantiate(*RequireTemplate(look), parent));
        // Halving undoes the doubled coordinates: neighbouring nodes end up spaceX or spaceY
        // apart, with the road midway.
        pieces.back()->SetLocalPosition({Number("spaceX") * static_cast<float>(place.x) / 2,
                                         Number("spaceY") * static_cast<float>(place.y) / 2});
    }
    return pieces;
}
