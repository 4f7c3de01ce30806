#pragma once

#include "engine/view/Controls.h"
#include "platform/Window.h"
#include "platform/views/QuickView.h"
#include "support/platform/StageFixture.h"

/// Shows templates that a test writes itself.
class TemplateFixture : public StageFixture {
protected:
    TemplateFixture() { UseOwnAssets(); }

    /// Shows a page called "Page" that fills the canvas and holds `body`.
    Engine::Node Show(const std::string& body) {
        WriteAsset("Page.qml",
                   "import QtQuick\nimport QtQuick.Templates as T\nimport Xianyun\n"
                   "Item { width: 1080; height: 1920\n" +
                       body + "\n}");
        return Engine::GameObject::Instantiate(*Engine::Resources::Load<Engine::Template>("Page"));
    }

    static QQuickItem& ItemOf(const Engine::Node& node) {
        return dynamic_cast<Platform::QuickView&>(node->view()).item();
    }

    /// The colour that the window shows at a point of the canvas, measured from its top left.
    QColor PixelAt(qreal x, qreal y) {
        robot().Draw();
        auto& window = stage().window();
        return window.grabWindow().pixelColor(window.Canvas().mapToScene({x, y}).toPoint());
    }
};
