// The floor for the game's start-up time: a Qt Quick window with one Chinese label.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv) {
    QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 540; height: 960; visible: true
            Text { anchors.centerIn: parent; font.family: "LXGW WenKai"; font.pixelSize: 38; text: "闲云录" }
        })");
    return QGuiApplication::exec();
}
