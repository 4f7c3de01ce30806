#pragma once

#include <QQuickItem>
#include <QQuickWindow>

namespace Platform {

/// The game's window. It holds a portrait canvas of a fixed size in units, scaled to fit and centred.
class Window final : public QQuickWindow {
    Q_OBJECT

public:
    static constexpr QSize CanvasSize{1080, 1920};

    Window();

    QQuickItem& Canvas() { return *canvas_; }
    qreal PixelsPerUnit() const { return canvas_->scale() * effectiveDevicePixelRatio(); }

    /// As large as comfortably fits in that much room of a screen.
    static QSize FittedSize(QSize room);
    /// Shows the window in the middle of the screen, at its fitted size.
    void ShowFitted();

Q_SIGNALS:
    void rescaled();

private:
    void resizeEvent(QResizeEvent* event) override;

    void FitCanvas();

    QQuickItem* canvas_;
};

}  // namespace Platform
