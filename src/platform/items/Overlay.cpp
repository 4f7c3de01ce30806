/*
 * Keeps copies of the screen's labels and lines and repaints from them only when they differ from
 * the last ones shown.
 */
#include "platform/items/Overlay.h"

#include <QPainter>

#include "platform/views/Values.h"

namespace Platform {

Overlay::Overlay(QQuickItem& canvas) : QQuickPaintedItem(&canvas) {
    // Siblings have z 0 unless told otherwise, so this draws the overlay above them whatever their
    // order.
    setZ(1);
    setAntialiasing(true);
    setVisible(false);
}

void Overlay::Show(const Engine::Screen& screen) {
    if (screen.labels == labels_ && screen.lines == lines_) return;
    labels_ = screen.labels;
    lines_ = screen.lines;
    // A painted item keeps a picture of its whole area, even while it is hidden.
    setVisible(!labels_.empty() || !lines_.empty());
    setSize(isVisible() ? parentItem()->size() : QSizeF(0, 0));
    update();
}

void Overlay::paint(QPainter* painter) {
    painter->setPen(QPen(Qt::white, 3));
    for (const auto& line : lines_) painter->drawLine(ToCanvas(line.from), ToCanvas(line.to));

    for (const auto& label : labels_) {
        QFont font;
        // QFont accepts only pixel sizes above zero, so a size of 0 is drawn as 1.
        font.setPixelSize(std::max(label.fontSize, 1));
        painter->setFont(font);
        painter->setPen(ToQt(label.color));
        painter->drawText(QRectF(label.corner.x, label.corner.y, label.size.x, label.size.y),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                          QString::fromStdString(label.text));
    }
}

}  // namespace Platform
