#include "platform/Toolkit.h"

#include <QFont>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>
#include <QThreadPool>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <mutex>

#include "engine/Log.h"

// Generated from the items that are marked QML_ELEMENT.
void qml_register_types_Xianyun();

namespace Platform {
namespace {

constexpr int WheelFactor = 3;

void ReportFailedStart(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "%s: cannot open a window; is there a display? (see DISPLAY and QT_QPA_PLATFORM)\n",
                 program_invocation_short_name);
    std::_Exit(EXIT_FAILURE);
}

/// What runs when the display has gone, and what keeps it, since Qt may find the loss on any of its threads.
struct DisplayLoss {
    std::mutex mutex;
    Action onLoss;
};

DisplayLoss& TheDisplayLoss() {
    static DisplayLoss loss;
    return loss;
}

/// Qt's platform for X says this just before it calls `exit(1)`, whether its own loop finds the connection
/// broken or Xlib's handler of a lost connection does.
bool TellsOfALostDisplay(QtMsgType type, const QString& message) {
    return type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"));
}

void WriteToLog(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const auto line = Toolkit::LogPrefix + message.toStdString();
    switch (type) {
        case QtDebugMsg:
        case QtInfoMsg: Engine::Log::Info(line); break;
        case QtWarningMsg: Engine::Log::Warning(line); break;
        case QtCriticalMsg:
        case QtFatalMsg: Engine::Log::Error(line); break;
    }
    if (!TellsOfALostDisplay(type, message)) return;
    auto& loss = TheDisplayLoss();
    Action onLoss;
    {
        const std::lock_guard lock(loss.mutex);
        onLoss = loss.onLoss;
    }
    if (onLoss) onLoss();
}

QFont GameFont() {
    QFont font(QStringLiteral("LXGW WenKai"));
    font.setPixelSize(38);
    // Text is laid out in canvas units and drawn at another size, so hints would fit the wrong grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace

Toolkit::Toolkit() {
    const auto backend = QStringLiteral("software");
    if (QQuickWindow::sceneGraphBackend() != backend) QQuickWindow::setSceneGraphBackend(backend);
    QCoreApplication::setApplicationName(QString::fromStdString(program_));
    QGuiApplication::setDesktopFileName(QString::fromStdString(program_));

    // A window asks to be drawn some milliseconds after it changes, which wakes the loop once more for every
    // frame; drawn at once, the frame reaches the screen in the same wake as the step that changed it.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qInstallMessageHandler(ReportFailedStart);
    application_ = std::make_unique<QGuiApplication>(argumentCount_, arguments_);
    qInstallMessageHandler(WriteToLog);

    // Qt takes up the user's locale, but the game reads and writes numbers in one way everywhere.
    std::setlocale(LC_NUMERIC, "C");
    QGuiApplication::setFont(GameFont());
    // The wheel's step is meant for pixels, and a canvas unit is less than half of one.
    auto& hints = *QGuiApplication::styleHints();
    hints.setWheelScrollLines(hints.wheelScrollLines() * WheelFactor);
    // Qt spreads even small fills over every core, and waking them all costs more than the filling.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    qml_register_types_Xianyun();
}

void Toolkit::SetDisplayLoss(Action onLoss) {
    auto& loss = TheDisplayLoss();
    const std::lock_guard lock(loss.mutex);
    loss.onLoss = std::move(onLoss);
}

Toolkit::~Toolkit() {
    application_.reset();
    qInstallMessageHandler(nullptr);
}

}  // namespace Platform
