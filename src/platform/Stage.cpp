/*
 * Builds the window, input, sound and clipboard as one set of members and ties them to the engine.
 * Connect registers callbacks that reach into those members, so they must not run once the stage
 * is gone. RunFrame then moves the animations, the engine and the overlay on, in that order.
 */
#include "platform/Stage.h"

#include <malloc.h>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlEngine>
#include <QScreen>

#include "engine/Runtime.h"
#include "platform/AnimationClock.h"
#include "platform/InputRelay.h"
#include "platform/Speaker.h"
#include "platform/SystemClipboard.h"
#include "platform/Window.h"
#include "platform/items/ItemTree.h"
#include "platform/items/Overlay.h"
#include "platform/views/QuickTemplate.h"
#include "platform/views/Values.h"

namespace Platform {

using std::filesystem::path;

static_assert(Window::CanvasSize == QSize(Engine::Screen::Width, Engine::Screen::Height));

namespace {

/// The allocator keeps every page that it has ever used, so over hours of battles the process would creep up
/// to the sum of all their peaks. This hands the free ones back now and then.
class HeapTrimmer {
public:
    // Time past the minute is dropped, not carried over: 59.9 + 0.2 seconds trims and starts again
    // from 0.
    void Advance(float seconds) {
        untrimmedSeconds_ += seconds;
        if (untrimmedSeconds_ < IntervalSeconds) return;
        untrimmedSeconds_ = 0;
        malloc_trim(0);
    }

private:
    static constexpr float IntervalSeconds = 60;

    float untrimmedSeconds_ = 0;
};

/// Controls pass over the application's font for the desktop's, unless a control above them hands one down.
std::unique_ptr<QObject> HandDownFont(QQmlEngine& qml, Window& window) {
    QQmlComponent component(&qml);
    component.setData("import QtQuick.Templates\nControl {}", {});
    std::unique_ptr<QObject> control(component.create());
    if (!control) throw std::runtime_error(component.errorString().simplified().toStdString());
    control->setProperty("font", QGuiApplication::font());

    auto& item = static_cast<QQuickItem&>(*control);
    // The control goes between the window's content and the canvas, so that controls on the canvas
    // inherit its font. These are visual parents only: the returned pointer still owns the
    // control.
    item.setParentItem(window.contentItem());
    window.Canvas().setParentItem(&item);
    return control;
}

}  // namespace

// Declaration order matters: the font control needs the QML engine and the window, the overlay and
// input need the window, and teardown runs in reverse.
struct Stage::Members {
    AnimationClock animations;
    QQmlEngine qml;
    Window window;
    std::unique_ptr<QObject> fontSource = HandDownFont(qml, window);
    Overlay overlay{window.Canvas()};
    InputRelay input{window};
    SystemClipboard clipboard;
    Speaker speaker;
    HeapTrimmer heap;
};

Stage::Stage() : members_(std::make_unique<Members>()) {}

Stage::~Stage() = default;

void Stage::Connect() {
    auto& members = *members_;
    auto& canvas = window().Canvas();
    Engine::Resources::AddReader(
        ".qml", [&](const path& file) { return std::make_shared<QuickTemplate>(members.qml, file, canvas); });
    for (const auto* extension : {".ogg", ".wav"}) {
        Engine::Resources::AddReader(extension, [&](const path& file) { return members.speaker.Load(file); });
    }
    Engine::Input::Current().SetHitTest([&](Engine::Vector2 position) {
        return ItemTree::TakesTapAt(canvas, canvas.mapToScene(ToCanvas(position)));
    });
    // Read once, and rounded: 59.94 Hz becomes 60.
    Engine::Screen::Current().refreshRate = qRound(window().screen()->refreshRate());

    if (const auto icon = Engine::Resources::Load<Engine::Sprite>("UI/Art/WindowIcon")) {
        window().setIcon(QIcon(QString::fromStdString(icon->file)));
    }
}

void Stage::RunFrame(float seconds) {
    // The time scale slows or freezes the animations, while the engine is given unscaled seconds.
    // It is read before the engine's frame, so a change made in that frame reaches them in the
    // next.
    members_->animations.Advance(seconds * Engine::Time::TimeScale());
    Engine::Runtime::RunFrame(seconds);
    members_->overlay.Show(Engine::Screen::Current());
    members_->heap.Advance(seconds);
}

Window& Stage::window() {
    return members_->window;
}

}  // namespace Platform
