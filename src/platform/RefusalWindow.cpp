#include "platform/RefusalWindow.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSocketNotifier>

#include "platform/QuitSignals.h"

namespace Platform {
namespace {

// Sizes are in pixels: this is a window of the desktop, not a page of the canvas.
constexpr const char* Look = R"(
import QtQuick
import QtQuick.Window
import Xianyun

Window {
    id: root

    property string heading
    property string advice
    property string detail
    property string button

    color: "#0b1117"
    flags: Qt.Dialog
    height: column.implicitHeight + 2 * column.y
    maximumHeight: height
    maximumWidth: width
    minimumHeight: height
    minimumWidth: width
    title: "闲云录"
    width: 620

    Box {
        anchors.fill: parent
        anchors.margins: 10
        color: "#16222b"
        radius: 10
        rimColor: "#c9a75c"
    }
    Column {
        id: column

        spacing: 16
        width: root.width - 2 * x
        x: 44
        y: 34

        Text {
            color: "#e8d5a0"
            font.pixelSize: 30
            horizontalAlignment: Text.AlignHCenter
            objectName: "heading"
            text: root.heading
            textFormat: Text.PlainText
            width: parent.width
        }
        Box {
            color: "#5d5439"
            height: 2
            width: parent.width
        }
        Text {
            color: "#f1e6c8"
            font.pixelSize: 22
            lineHeight: 1.2
            objectName: "advice"
            text: root.advice
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.Wrap
        }
        Text {
            color: "#8fa0a8"
            font.pixelSize: 16
            objectName: "detail"
            text: root.detail
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
        Item {
            height: 60
            width: parent.width

            Box {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                color: press.pressed ? "#7d2b20" : "#a63a2b"
                height: 52
                objectName: "button"
                radius: 8
                rimColor: "#c9a75c"
                width: 180

                Text {
                    anchors.centerIn: parent
                    color: "#f1e6c8"
                    font.pixelSize: 22
                    text: root.button
                }
                MouseArea {
                    id: press

                    anchors.fill: parent
                    onClicked: root.close()
                }
            }
        }
    }
    Item {
        focus: true

        Keys.onEscapePressed: root.close()
        Keys.onReturnPressed: root.close()
        Keys.onEnterPressed: root.close()
    }
}
)";

}  // namespace

RefusalWindow::RefusalWindow(const std::string& advice, const std::string& detail)
    : engine_(std::make_unique<QQmlEngine>()) {
    QQmlComponent component(engine_.get());
    component.setData(Look, QUrl());
    std::unique_ptr<QObject> root(component.createWithInitialProperties({
        {"heading", QString(Heading)},
        {"advice", QString::fromStdString(advice)},
        {"detail", QString::fromStdString(detail)},
        {"button", QString(Button)},
    }));
    window_.reset(qobject_cast<QQuickWindow*>(root.get()));
    if (!window_)
        throw std::runtime_error("cannot draw the window: " + component.errorString().toStdString());
    root.release();
}

RefusalWindow::~RefusalWindow() {
    window_.reset();
}

void RefusalWindow::Run(const QuitSignals& quitSignals) {
    QEventLoop loop;
    QObject::connect(window_.get(), &QWindow::visibleChanged, &loop, [&loop](bool isVisible) {
        if (!isVisible) loop.quit();
    });
    const QSocketNotifier quit(quitSignals.TakeOver(), QSocketNotifier::Read);
    QObject::connect(&quit, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    window_->show();
    window_->requestActivate();
    loop.exec();
}

void ShowRefusal(const std::exception& error, const QuitSignals& quitSignals) {
    const auto screen = QGuiApplication::platformName();
    if (screen == "offscreen" || screen == "minimal") return;
    const auto* const refusal = dynamic_cast<const StartRefusal*>(&error);
    RefusalWindow(refusal ? refusal->advice() : RefusalWindow::AnyTrouble, error.what()).Run(quitSignals);
}

}  // namespace Platform
