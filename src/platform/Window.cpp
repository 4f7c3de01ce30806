/*
 * Keeps a canvas of fixed size centred in a window of any size. Each resize works out one scale
 * for both axes, and a new scale or a move to another screen emits `rescaled`, since either can
 * change the pixels per unit.
 */
#include "platform/Window.h"

#include <QScreen>
#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr qreal ShareOfScreen = 0.9;

}  // namespace

Window::Window() : canvas_(new QQuickItem(contentItem())) {
    setTitle(QStringLiteral("闲云录"));
    setColor(Qt::black);
    setMinimumSize(CanvasSize / 4);
    resize(CanvasSize / 2);
    canvas_->setSize(CanvasSize);
    canvas_->setTransformOrigin(QQuickItem::TopLeft);
    canvas_->setClip(true);
    FitCanvas();
    connect(this, &QWindow::screenChanged, this, &Window::rescaled);
}

QSize Window::FittedSize(QSize room) {
    return CanvasSize.scaled(room * ShareOfScreen, Qt::KeepAspectRatio);
}

void Window::ShowFitted() {
    const QRect room = screen()->availableGeometry();
    QRect place({}, FittedSize(room.size()));
    place.moveCenter(room.center());
    setGeometry(place);
    FitCanvas();
    show();
}

void Window::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    FitCanvas();
}

void Window::FitCanvas() {
    // The smaller ratio keeps the whole canvas in view: at 540 by 1200 it is min(0.5, 0.625), and
    // the 240 pixels left over in height put the canvas at y 120.
    const qreal scale = std::min(width() / canvas_->width(), height() / canvas_->height());
    const QSizeF spare = (size() - canvas_->size() * scale) / 2;
    canvas_->setPosition({std::round(spare.width()), std::round(spare.height())});
    if (scale == canvas_->scale()) return;
    canvas_->setScale(scale);
    Q_EMIT rescaled();
}

}  // namespace Platform
