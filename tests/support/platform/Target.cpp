/*
 * Turns the Qt Quick items under the window's canvas into a list of what a click or a scroll can
 * reach. Collect walks the tree depth first and KindOf sorts the items it meets, while the path
 * grows by the object names on the way. Click and Scroll later act through a raw pointer, so a
 * target must not outlive its item.
 */
#include "support/platform/Target.h"

#include <QTest>
#include <optional>

#include "platform/Window.h"

namespace {

QRectF PlaceOf(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

// Cuts the item by its clipping ancestors, so a row scrolled out of a clipping list comes out
// empty.
QRectF PartInView(const QQuickItem& item) {
    auto part = PlaceOf(item);
    for (const auto* ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->clip()) part &= PlaceOf(*ancestor);
    }
    return part;
}

qreal RoomToScroll(const QQuickItem& list) {
    return list.property("contentHeight").toReal() - list.height();
}

bool TakesClicks(const QQuickItem& item) {
    return item.inherits("QQuickControl") || item.inherits("QQuickMouseArea");
}

bool CoversCanvas(const QQuickItem& item) {
    const auto canvas = PlaceOf(static_cast<Platform::Window*>(item.window())->Canvas());
    return TakesClicks(item) && PlaceOf(item).contains(canvas.adjusted(1, 1, -1, -1));
}

// The order of the tests decides: a list without room to scroll falls through, and a control that
// fills the canvas becomes a backdrop before it can be a button.
std::optional<Target::Kind> KindOf(const QQuickItem& item) {
    if (item.inherits("QQuickTextInput")) return Target::Kind::Field;
    if (item.inherits("QQuickFlickable") && RoomToScroll(item) > 0) return Target::Kind::List;
    if (item.inherits("QQuickMouseArea") || CoversCanvas(item)) return Target::Kind::Backdrop;
    if (TakesClicks(item)) return Target::Kind::Button;
    return {};
}

}  // namespace

std::vector<Target> Target::On(Platform::Stage& stage) {
    std::vector<Target> targets;
    Collect(stage.window().Canvas(), "", targets);
    return targets;
}

void Target::Collect(QQuickItem& parent, const std::string& parentPath, std::vector<Target>& targets) {
    auto items = parent.childItems();
    // Equal z keeps the order of siblings, as Qt Quick draws them.
    std::ranges::stable_sort(items, {}, &QQuickItem::z);
    for (auto* item : items) {
        if (!item->isVisible() || !item->isEnabled()) continue;
        const auto name = item->objectName().toStdString();
        const auto path = parentPath.empty() || name.empty() ? parentPath + name : parentPath + '/' + name;
        if (const auto kind = KindOf(*item); kind && !PartInView(*item).isEmpty()) {
            // Cleared before the push, so the covering item itself stays.
            if (CoversCanvas(*item)) targets.clear();
            targets.push_back({*kind, path, *item});
        }
        Collect(*item, path, targets);
    }
}

void Target::Click(double across, double down) const {
    const auto part = PartInView(*item_);
    // By default, a part at (100, 40) of 200 by 60 is clicked at (200, 70).
    const auto point = part.topLeft() + QPointF(part.width() * across, part.height() * down);
    QTest::mouseClick(item_->window(), Qt::LeftButton, {}, point.toPoint());
}

void Target::Scroll(double share) const {
    item_->setProperty("contentY", RoomToScroll(*item_) * share);
}
