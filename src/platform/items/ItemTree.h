#pragma once

#include <QQuickItem>

/// Questions about a tree of items, as the game sees it.
namespace Platform::ItemTree {

/// The nearest items below `item` that have names, in their order.
QList<QQuickItem*> NamedChildren(const QQuickItem& item);

/// Where the children go that the program gives to `item`.
QQuickItem& ContainerOf(QQuickItem& item);

/// The nearest Flickable around `item`, if any.
QQuickItem* ScrollerOf(const QQuickItem& item);

/// Runs the layouts of `item` and of all that is visible below it, without waiting for the next drawing.
void LayOut(QQuickItem& item);

/// Whether anything visible at a point of the window takes taps.
bool TakesTapAt(const QQuickItem& item, QPointF point);

}  // namespace Platform::ItemTree
