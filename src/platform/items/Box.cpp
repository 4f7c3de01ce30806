/*
 * Paints a rounded rectangle, with optional shading and rim, whose edges are moved onto whole
 * device pixels. A changed property or size asks for an update, in which the item copies its
 * values into a render node; the node later paints from those copies and from the transform of
 * that moment. It also remembers its last look and one finished image, so that a box which stays
 * alike is copied instead of filled again.
 */
#include "platform/items/Box.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

/// How far, in units, fitting to pixels may move an edge in the smallest window.
constexpr qreal Slack = 4;
/// A box of up to this many pixels keeps a picture of itself once it has been drawn twice alike.
constexpr qsizetype LargestPicture = 256 * 256;

qreal WholePixels(qreal length) {
    return std::max(1.0, std::round(length));
}

/// Paints with the software renderer's own painter, which alone knows where the pixels are.
struct BoxNode final : QSGRenderNode {
    // This flag promises that painting stays inside rect(), which is why rect() adds a margin for
    // edges that rounding moves outwards.
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return area.adjusted(-Slack, -Slack, Slack, Slack); }

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        // The region is what needs repainting, in window coordinates; beyond it lie finished items.
        const auto* region = state->clipRegion();
        if (!painter || !region || region->isEmpty()) return;
        painter->resetTransform();
        painter->setClipRegion(*region);
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing);

        const auto transform = matrix()->toTransform();
        // A turned box has no edges along the pixel grid, so it is painted without rounding and
        // without the kept picture.
        if (transform.isRotating()) {
            painter->setTransform(transform);
            return Paint(*painter, area, radius, rimWidth);
        }
        const qreal density = painter->device()->devicePixelRatio();
        const auto toPixels = transform * QTransform::fromScale(density, density);
        const auto exact = toPixels.mapRect(area);
        const qreal scale = std::abs(toPixels.m22());
        // This cancels the painter's own scaling by the device pixel ratio, so one unit is one
        // device pixel. At density 2, a box 50.3 units wide on a canvas scaled by 0.5 maps to 50.3
        // pixels and is drawn 50 wide.
        painter->setTransform(QTransform::fromScale(1 / density, 1 / density));
        const Look look{{WholePixels(exact.width()), WholePixels(exact.height())},
                        radius * scale,
                        WholePixels(rimWidth * scale),
                        color,
                        rimColor,
                        shading};
        const QPointF corner(std::round(exact.x()), std::round(exact.y()));
        // Filling a rounded outline costs far more than copying the pixels that it gave last time.
        if (const auto* pixels = PictureOf(look)) return painter->drawImage(corner, *pixels);
        Paint(*painter, {corner, look.size}, look.corner, look.rim);
    }

    /// What a box looks like in whole pixels, wherever it lies.
    struct Look {
        QSizeF size;
        qreal corner = 0;
        qreal rim = 0;
        QColor color;
        QColor rimColor;
        qreal shading = 0;

        bool operator==(const Look&) const = default;
    };

    const QImage* PictureOf(const Look& look) {
        // Every look asked for is at least one pixel in size, so the default `pictured` matches
        // none and the empty image is never returned.
        if (look == pictured) return &picture;
        // The exchange stores this look and compares the previous one, so a picture is made at the
        // second paint in a row that is alike. A box that changes with every frame never pays for
        // one. By the limit, 300 by 200 pixels are kept and 300 by 300 are not.
        const bool isRepeated = std::exchange(lastLook, look) == look;
        const QSize size = look.size.toSize();
        if (!isRepeated || qsizetype(size.width()) * size.height() > LargestPicture) return nullptr;

        picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        Paint(painter, {{}, look.size}, look.corner, look.rim);
        pictured = look;
        return &picture;
    }

    void Paint(QPainter& painter, const QRectF& place, qreal corner, qreal rim) const {
        const bool hasRim = rimColor.alpha() > 0;
        const qreal inset = hasRim ? rim / 2 : 0;
        // A pen is centred on its path, so the path moves in by half the rim to keep the rim
        // inside the box: a rim of 2 in a box 100 wide leaves an outline 98 wide.
        const auto outline = place.adjusted(inset, inset, -inset, -inset);
        // A radius beyond half the shorter side is cut to that half, which gives fully round ends.
        corner = std::min({corner, outline.width() / 2, outline.height() / 2});
        painter.setPen(hasRim ? QPen(rimColor, rim, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                              : QPen(Qt::NoPen));
        painter.setBrush(Fill(place));
        painter.drawRoundedRect(outline, corner, corner);
    }

    QBrush Fill(const QRectF& place) const {
        if (color.alpha() == 0) return Qt::NoBrush;
        if (shading <= 0) return color;
        QLinearGradient gradient(place.topLeft(), place.bottomLeft());
        gradient.setColorAt(0, color);
        // darker() takes a percentage and divides the brightness by it: shading 0.25 gives 125,
        // and anything from 1 upwards stays at 200, half as bright.
        gradient.setColorAt(1, color.darker(qRound(100 * (1 + std::min(shading, 1.0)))));
        return gradient;
    }

    QQuickWindow* window = nullptr;
    QRectF area;
    QColor color;
    qreal shading = 0;
    qreal radius = 0;
    QColor rimColor;
    qreal rimWidth = 0;

    Look lastLook;
    Look pictured;
    QImage picture;
};

}  // namespace

Box::Box(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Box::changed, this, &QQuickItem::update);
}

QSGNode* Box::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (size().isEmpty()) {
        // The old node is this method's to delete once it returns another or none.
        delete old;
        return nullptr;
    }
    // Reusing the node also preserves its kept picture from one update to the next.
    auto* node = old ? static_cast<BoxNode*>(old) : new BoxNode;
    node->window = window();
    node->area = boundingRect();
    node->color = color_;
    node->shading = shading_;
    node->radius = radius_;
    node->rimColor = rimColor_;
    node->rimWidth = rimWidth_;
    // The scene graph cannot see plain fields change, so it has to be told to render the node
    // again.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

void Box::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

}  // namespace Platform
