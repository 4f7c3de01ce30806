/*
 * Places children in a grid and hides those far outside the view of a surrounding Flickable.
 * Changes to the children, the width or the spacing only ask for a polish; updatePolish() then
 * sizes and places the rows, reports height and count, and finishes with Cull(), which scrolling
 * also calls by itself. Rows hidden by culling carry a mark that sets them apart from rows hidden
 * on request, so they keep their place in the layout.
 */
#include "platform/items/Rows.h"

#include <QScopedValueRollback>
#include <algorithm>

#include "platform/items/ItemTree.h"

namespace Platform {
namespace {

/// A dynamic property of the rows that are hidden only because they are out of view.
constexpr const char* CulledProperty = "rowIsCulled";

bool IsCulled(const QQuickItem& item) {
    return item.property(CulledProperty).toBool();
}

void SetCulled(QQuickItem& item, bool isCulled) {
    if (IsCulled(item) == isCulled) return;
    // The mark is set before the visibility, so that whoever handles the change already sees the
    // row as culled.
    item.setProperty(CulledProperty, isCulled);
    item.setVisible(!isCulled);
}

}  // namespace

Rows::Rows(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &Rows::changed, this, &QQuickItem::polish);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

Rows::~Rows() {
    // The base destructor still detaches the children, and a signal from one of them would reach
    // members that are already gone.
    for (auto* row : childItems()) row->disconnect(this);
    if (scroller_) scroller_->disconnect(this);
}

bool Rows::IsShown(const QQuickItem& item) {
    return item.isVisible() || IsCulled(item);
}

void Rows::SetShown(QQuickItem& item, bool isShown) {
    if (IsCulled(item)) item.setProperty(CulledProperty, false);
    item.setVisible(isShown);
    // Hiding a culled row changes no visibility and so sends no signal, which is why its list is
    // told directly.
    if (auto* rows = qobject_cast<Rows*>(item.parentItem())) rows->Unsettle(item);
}

void Rows::updatePolish() {
    // Under a hidden parent every child reads as hidden.
    if (!isVisible()) return;
    FollowScroller();

    const int columns = std::max(columns_, 1);
    // With a width of 210, two columns and 10 between them, each cell is 100 wide. If the rows are
    // 40, 60 and 30 high and the spacing is 10, the first two share top 0 and the third starts at
    // 70.
    const qreal cellWidth = (width() - columnSpacing_ * (columns - 1)) / columns;
    int count = 0;
    qreal top = 0;
    qreal bottom = 0;
    for (auto* row : childItems()) {
        if (!IsShown(*row) || row->inherits("QQuickRepeater")) continue;
        const int column = count % columns;
        if (column == 0 && count > 0) top = bottom + spacing_;
        Settle(*row, cellWidth);
        row->setX(column * (cellWidth + columnSpacing_));
        row->setY(top);
        bottom = std::max(bottom, top + row->height());
        ++count;
    }
    setImplicitHeight(bottom);
    if (std::exchange(count_, count) != count) Q_EMIT countChanged();
    Cull();
}

void Rows::Unsettle(QQuickItem& row) {
    // Without this, every row culled or brought back by scrolling would start a new layout.
    if (isCulling_) return;
    unsettled_.insert(&row);
    polish();
}

// Left to themselves, the rows would find their heights one by one, and each would start the layout over.
void Rows::Settle(QQuickItem& row, qreal cellWidth) {
    if (!unsettled_.remove(&row) && row.width() == cellWidth) return;
    row.setWidth(cellWidth);
    ItemTree::LayOut(row);
}

void Rows::FollowScroller() {
    auto* scroller = ItemTree::ScrollerOf(*this);
    if (scroller == scroller_) return;
    if (scroller_) scroller_->disconnect(this);
    scroller_ = scroller;
    if (!scroller) return;
    // The Flickable's class is private to Qt, so its signal is connected by name, for which Cull()
    // has to be a slot.
    connect(scroller, SIGNAL(contentYChanged()), this, SLOT(Cull()));
    connect(scroller, &QQuickItem::heightChanged, this, &Rows::Cull);
}

void Rows::Cull() {
    if (!scroller_ || !isVisible()) return;
    const QScopedValueRollback culling(isCulling_, true);
    const QRectF view = mapRectFromItem(scroller_, scroller_->boundingRect());
    // A view from 400 to 1200 keeps the rows that touch 200 to 1400, so they are ready shortly
    // before they scroll in.
    const qreal margin = view.height() / 4;
    for (auto* row : childItems()) {
        const bool isOutside =
            row->y() + row->height() < view.top() - margin || row->y() > view.bottom() + margin;
        // SetCulled() leaves unmarked rows alone here, so a row hidden on request stays hidden
        // when it comes into view.
        if (isOutside == row->isVisible()) SetCulled(*row, isOutside);
    }
}

void Rows::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.width() != before.width() || now.y() != before.y()) polish();
}

void Rows::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        connect(data.item, &QQuickItem::heightChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::visibleChanged, this, [this, row = data.item] { Unsettle(*row); });
        Unsettle(*data.item);
    } else if (change == ItemChildRemovedChange) {
        data.item->disconnect(this);
        unsettled_.remove(data.item);
        polish();
    }
}

}  // namespace Platform
