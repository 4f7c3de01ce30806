#pragma once

#include <QColor>
#include <QQuickItem>

namespace Platform {

/// A rounded, rimmed area of colour that is fitted to whole pixels. On the scaled canvas a Rectangle shows
/// seams at its corners and loses thin lines; a box does neither.
class Box : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    /// How much darker the colour gets towards the bottom edge, from 0 to 1.
    Q_PROPERTY(qreal shading MEMBER shading_ NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY changed)
    /// There is no rim while this is transparent.
    Q_PROPERTY(QColor rimColor MEMBER rimColor_ NOTIFY changed)
    Q_PROPERTY(qreal rimWidth MEMBER rimWidth_ NOTIFY changed)

public:
    explicit Box(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void changed();

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    QColor color_ = Qt::transparent;
    qreal shading_ = 0;
    qreal radius_ = 0;
    QColor rimColor_ = Qt::transparent;
    qreal rimWidth_ = 2;
};

}  // namespace Platform
