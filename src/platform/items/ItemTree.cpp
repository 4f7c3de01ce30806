/*
 * Answers questions about item trees by walking them up or down. Nothing is remembered between
 * calls, so each answer holds for the tree as it stands.
 */
#include "platform/items/ItemTree.h"

#include <algorithm>

namespace Platform::ItemTree {

QList<QQuickItem*> NamedChildren(const QQuickItem& item) {
    QList<QQuickItem*> named;
    for (auto* child : item.childItems()) {
        if (child->objectName().isEmpty()) {
            named += NamedChildren(*child);
        } else {
            named += child;
        }
    }
    return named;
}

QQuickItem& ContainerOf(QQuickItem& item) {
    // Without a `content` property that holds an item the cast gives null, and the item itself
    // takes the children.
    auto* container = item.property("content").value<QQuickItem*>();
    return container ? *container : item;
}

QQuickItem* ScrollerOf(const QQuickItem& item) {
    auto* ancestor = item.parentItem();
    while (ancestor && !ancestor->inherits("QQuickFlickable")) ancestor = ancestor->parentItem();
    return ancestor;
}

void LayOut(QQuickItem& item) {
    if (!item.isVisible()) return;
    // Widths pass down the tree, and then heights pass up.
    item.ensurePolished();
    const auto children = item.childItems();
    for (auto* child : children) LayOut(*child);
    // The children's layouts may have changed their heights, so the item is polished again to take
    // them in.
    if (!children.empty()) item.ensurePolished();
}

bool TakesTapAt(const QQuickItem& item, QPointF point) {
    const bool isInside = item.contains(item.mapFromScene(point));
    // Outside a clipping item its children cannot be seen, so they are not asked; without
    // clipping, a child may take taps beyond its parent.
    if (!item.isVisible() || (item.clip() && !isInside)) return false;
    if (isInside && item.acceptedMouseButtons() != Qt::NoButton) return true;
    return std::ranges::any_of(item.childItems(),
                               [&](const auto* child) { return TakesTapAt(*child, point); });
}

}  // namespace Platform::ItemTree
