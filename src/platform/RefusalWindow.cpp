#include "platform/RefusalWindow.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSocketNotifier>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "core/text/Elide.h"
#include "core/text/LineBreaks.h"
#include "engine/Log.h"
#include "platform/QuitSignals.h"

namespace Platform {
namespace {

// Off unless asked for, as by QT_LOGGING_RULES="xianyun.refusal.debug=true": the lines that the advice is
// laid out in, for a test to read.
Q_LOGGING_CATEGORY(AdviceLines, "xianyun.refusal", QtWarningMsg)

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
    property string detailLabel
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

        objectName: "column"
        spacing: 16
        width: root.width - 2 * x
        x: 44
        y: 28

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
            elide: Text.ElideRight
            font.pixelSize: 22
            lineHeight: 1.2
            objectName: "advice"
            text: root.advice
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.Wrap
        }
        // The system's own words, in English, under a label that says whose they are.
        Column {
            objectName: "details"
            spacing: 4
            width: parent.width

            Text {
                color: "#8fa0a8"
                font.pixelSize: 16
                objectName: "detailLabel"
                text: root.detailLabel
                textFormat: Text.PlainText
                width: parent.width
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

// Pixels kept clear between the window and each edge of the screen's free area, which also leaves room for a
// title bar.
constexpr int Margin = 40;
// The lines of the detail that a long one is cut to, and the fewest, on a small screen, before the advice
// gives way too: one, since the advice is what the player acts on. All of it goes to standard error.
constexpr int MostDetailLines = 10;
constexpr int FewestDetailLines = 1;

QQuickItem& Child(const QQuickWindow& window, const char* name) {
    auto* const item = window.findChild<QQuickItem*>(name);
    if (!item) throw std::logic_error(std::string("the window has no ") + name);
    return *item;
}

int LineCount(const QQuickItem& text) {
    return std::max(1, text.property("lineCount").toInt());
}

/// How many of its lines `text` keeps if it is to be `excess` pixels shorter.
int LinesWithout(const QQuickItem& text, int excess) {
    const auto lines = LineCount(text);
    return lines - static_cast<int>(std::ceil(excess / std::max(1.0, text.height() / lines)));
}

/// Cuts the middle out of the item's text until it takes no more than `lines` lines.
void FoldInto(QQuickItem& item, int lines) {
    const auto whole = item.property("text").toString().toStdU32String();
    const auto fits = [&](std::u32string_view text) {
        item.setProperty("text", QString::fromStdU32String(std::u32string(text)));
        return LineCount(item) <= lines;
    };
    item.setProperty("text", QString::fromStdU32String(Elide::Middle(whole, fits)));
}

/// The pixels that `line` takes in `font` as a text item lays it out.
qreal WidthOf(const QString& line, const QFont& font) {
    QTextLayout layout(line, font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    const auto laidOut = layout.createLine();
    layout.endLayout();
    return laidOut.naturalTextWidth();
}

/// `folder` within the advice, if it is there, with names left out of its middle until it fits a line.
QString WithFolderFitted(const QQuickItem& advice, const QString& folder) {
    const auto text = advice.property("text").toString();
    const auto at = folder.isEmpty() ? -1 : text.indexOf(folder);
    if (at < 0) return text;
    const auto font = advice.property("font").value<QFont>();
    const auto room = advice.width();
    const auto fits = [&](std::u32string_view line) {
        return WidthOf(QString::fromStdU32String(std::u32string(line)), font) <= room;
    };
    const auto fitted = QString::fromStdU32String(Elide::Path(folder.toStdU32String(), fits));
    return QString(text).replace(at, folder.size(), fitted);
}

/// Folds what the window quotes until it fits the free area of its screen, and puts it in the middle of it.
/// The heading and the button never give way; the detail does first, down to a few lines, then the advice.
void FitOnScreen(QQuickWindow& window, const QString& folder) {
    if (!window.screen()) return;
    const auto room = window.screen()->availableGeometry().marginsRemoved({Margin, Margin, Margin, Margin});
    if (window.width() > room.width()) window.setWidth(std::max(room.width(), 1));
    auto& column = Child(window, "column");
    auto& detail = Child(window, "detail");
    auto& advice = Child(window, "advice");
    BreakAtPauses(advice, WithFolderFitted(advice, folder));
    // The columns stack their items again only when they are next polished, the inner first, and the
    // window's height follows them.
    auto& details = Child(window, "details");
    const auto excess = [&] {
        details.ensurePolished();
        column.ensurePolished();
        return window.height() - room.height();
    };
    FoldInto(detail, std::clamp(LinesWithout(detail, excess()), FewestDetailLines, MostDetailLines));
    if (excess() > 0) advice.setProperty("maximumLineCount", std::max(1, LinesWithout(advice, excess())));
    details.ensurePolished();
    column.ensurePolished();
    window.setPosition(room.center() - QPoint(window.width() / 2, window.height() / 2));
    for (const auto& line : advice.property("text").toString().split(u'\n'))
        qCDebug(AdviceLines).noquote() << "advice line:" << line;
    qCDebug(AdviceLines).noquote() << "advice laid out in" << LineCount(advice) << "lines";
}

}  // namespace

void BreakAtPauses(QQuickItem& text, const QString& sentence) {
    const auto font = text.property("font").value<QFont>();
    const auto room = text.width();
    // Where a reader pauses, and a line break, which always ends a line.
    const auto laidOut =
        LineBreaks::AtPauses(sentence.toStdU32String(), U" ,，。;；!！?？\n", [&](std::u32string_view line) {
            return WidthOf(QString::fromStdU32String(std::u32string(line)), font) <= room;
        });
    text.setProperty("text", QString::fromStdU32String(laidOut));
}

RefusalWindow::RefusalWindow(const std::string& advice, const std::string& detail, const std::string& folder)
    : engine_(std::make_unique<QQmlEngine>()) {
    QQmlComponent component(engine_.get());
    component.setData(Look, QUrl());
    const auto cannotDraw = [&component] {
        return std::runtime_error("cannot draw the window: " + component.errorString().toStdString());
    };
    // Qt 6.4 crashes on creating from a component that did not load.
    if (!component.isReady()) throw cannotDraw();
    std::unique_ptr<QObject> root(component.createWithInitialProperties({
        {"heading", QString(Heading)},
        {"advice", QString::fromStdString(advice)},
        {"detail", QString::fromStdString(detail)},
        {"detailLabel", QString(DetailLabel)},
        {"button", QString(Button)},
    }));
    window_.reset(qobject_cast<QQuickWindow*>(root.get()));
    if (!window_) throw cannotDraw();
    root.release();
    FitOnScreen(*window_, QString::fromStdString(folder));
}

RefusalWindow::~RefusalWindow() {
    window_.reset();
}

void RefusalWindow::Run(QuitSignals& quitSignals) {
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

void ShowRefusal(const std::exception& error, QuitSignals& quitSignals) {
    const auto screen = QGuiApplication::platformName();
    if (screen == "offscreen" || screen == "minimal") return;
    const auto* const refusal = dynamic_cast<const StartRefusal*>(&error);
    // The caller has printed the reason before this, so a window that fails only adds a line to the log.
    try {
        RefusalWindow(refusal ? refusal->advice() : RefusalWindow::AnyTrouble, error.what(),
                      refusal ? refusal->folder() : std::string())
            .Run(quitSignals);
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("The refusal window could not be shown: ") + failure.what());
    }
}

}  // namespace Platform
