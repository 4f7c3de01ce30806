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

    /// Shows the window in the middle of the screen, as large as comfortably fits.
    void ShowFitted();

Q_SIGNALS:
    void rescaled();

private:
    void resizeEvent(QResizeEvent* event) override;

    void FitCanvas();

    QQuickItem* canvas_;
};

}  // namespace Platform
