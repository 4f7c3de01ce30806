/*
 * Turns an image file into a texture with as many pixels as the item covers in its window. Changes
 * to the properties, the size, the visibility or the window's scale merely ask for an update;
 * updatePaintNode() then measures the item, gets a pixmap through Rasterise() and wraps it in a
 * new image node. The pixmaps lie in Qt's application-wide cache, so items that show the same file
 * alike can share one.
 */
#include "platform/items/Picture.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QQmlContext>
#include <QQmlInfo>
#include <QSGImageNode>

#include "platform/Window.h"

namespace Platform {
namespace {

void Tint(QImage& image, const QColor& color) {
    // The copy shares its pixels only until the painter writes to `image`, so it keeps the
    // original alpha.
    const QImage shape = image;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    // Multiplying by an opaque colour also fills the transparent surroundings, so the next step
    // cuts the result back to the original shape.
    painter.fillRect(image.rect(), QColor(color.rgb()));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, shape);
    // Still cutting, this applies the alpha of the tint itself: 128 leaves about half of the
    // opacity.
    painter.fillRect(image.rect(), color);
}

QPixmap Rasterise(const QString& file, QSize box, Picture::FillMode mode, const QColor& color) {
    // Everything that decides the pixels belongs in the key; a value left out would bring back a
    // pixmap made for another one.
    const auto key = QStringLiteral("%1 %2x%3 %4 %5")
                         .arg(file)
                         .arg(box.width())
                         .arg(box.height())
                         .arg(mode)
                         .arg(color.rgba());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;

    QImageReader reader(file);
    const auto aspect = mode == Picture::Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
    // For a 100 by 50 picture in a box of 200 by 200, Fit gives 200 by 100. Crop gives 400 by 200,
    // from which the middle is cut out below, starting at x 100.
    reader.setScaledSize(mode == Picture::Stretch ? box : reader.size().scaled(box, aspect));
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A failure is not cached, so the next update tries the file again.
    if (image.isNull()) return {};

    if (mode == Picture::Crop) {
        image = image.copy({QPoint(image.width() - box.width(), image.height() - box.height()) / 2, box});
    }
    if (color != Qt::white) Tint(image, color);
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::changed, this, &QQuickItem::update);
}

void Picture::SetSource(const QUrl& source) {
    if (source == source_) return;
    source_ = source;
    const auto* context = qmlContext(this);
    // A relative address counts from the QML file that declares the item; without a context it is
    // taken as it is.
    file_ = source.isEmpty() ? QString() : (context ? context->resolvedUrl(source) : source).toLocalFile();
    if (!source.isEmpty() && !QFile::exists(file_)) qmlWarning(this) << "No such picture: " << source;
    Q_EMIT changed();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Each update builds a new node, and the old one goes on every way out, along with the texture
    // that it owns.
    const std::unique_ptr<QSGNode> discarded(old);
    const auto* screen = qobject_cast<const Window*>(window());
    const qreal scale = screen ? screen->PixelsPerUnit() : 1;
    const QSize box = (size() * scale).toSize();
    if (!isVisible() || file_.isEmpty() || box.isEmpty()) return nullptr;

    const QPixmap pixmap = Rasterise(file_, box, fillMode_, color_);
    if (pixmap.isNull()) {
        qmlWarning(this) << "Not a picture: " << source_;
        return nullptr;
    }
    // Pixels are turned back into units here: if 100 units cover 200 pixels each way, a pixmap of
    // 200 by 100 is placed as 100 by 50, in the middle of the item.
    QRectF place(0, 0, width() * pixmap.width() / box.width(), height() * pixmap.height() / box.height());
    place.moveCenter(boundingRect().center());

    auto* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(pixmap.toImage()));
    node->setOwnsTexture(true);
    node->setSourceRect(pixmap.rect());
    node->setRect(place);
    node->setFiltering(smooth() && !IsDrawnPixelForPixel(place, pixmap.size()) ? QSGTexture::Linear
                                                                               : QSGTexture::Nearest);
    return node;
}

bool Picture::IsDrawnPixelForPixel(const QRectF& place, QSize pixels) const {
    // Sampling between pixels costs the software renderer several times what copying them does, and a
    // picture that was rasterised at the size it is drawn at gains nothing from it. A picture that an
    // ancestor turns or scales, such as a verdict shown smaller, is still sampled.
    const auto transform = itemTransform(nullptr, nullptr);
    if (transform.type() > QTransform::TxScale) return false;
    const qreal density = window()->effectiveDevicePixelRatio();
    // The box was rounded to whole pixels, so the two lengths may differ by a fraction; one pixel
    // of tolerance allows for that.
    const auto fits = [](qreal drawn, int rasterised) { return std::abs(drawn - rasterised) <= 1; };
    return fits(std::abs(transform.m11()) * place.width() * density, pixels.width()) &&
           fits(std::abs(transform.m22()) * place.height() * density, pixels.height());
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) update();
    if (change != ItemSceneChange) return;
    // The old window must no longer trigger updates. When the item leaves a scene the new window
    // is null, and no connection takes its place.
    disconnect(rescaled_);
    if (const auto* screen = qobject_cast<const Window*>(data.window)) {
        rescaled_ = connect(screen, &Window::rescaled, this, &QQuickItem::update);
    }
}

}  // namespace Platform
