#pragma once

#include <QColor>
#include <QQuickItem>
#include <QUrl>

namespace Platform {

/// A vector picture, rasterised for exactly the pixels that it covers, so it is sharp at any window size.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY changed)
    /// Multiplies the picture's own colours.
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode_ NOTIFY changed)

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    explicit Picture(QQuickItem* parent = nullptr);

    QUrl Source() const { return source_; }
    void SetSource(const QUrl& source);

Q_SIGNALS:
    void changed();

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    /// Whether the picture's pixels reach the window one for one, drawn into `place` of the item.
    bool IsDrawnPixelForPixel(const QRectF& place, QSize pixels) const;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    QUrl source_;
    QString file_;
    QColor color_ = Qt::white;
    FillMode fillMode_ = Fit;
    QMetaObject::Connection rescaled_;
};

}  // namespace Platform
