/*
 * Keeps a running average of the frame time and adds a label with it to the screen in each update.
 */
#include "core/screen/FPSDisplay.h"

#include <fmt/format.h>

#include "core/text/NumberText.h"
#include "engine/scene/Time.h"
#include "engine/view/Screen.h"

void FPSDisplay::Update() {
    constexpr float Smoothing = 0.1f;
    constexpr int LineHeight = Engine::Screen::Height * 2 / 100;

    // Moves a tenth of the way to the new value: an average of 20 ms and a frame of 30 ms give 21
    // ms.
    deltaTime_ += (Engine::Time::UnscaledDeltaTime() - deltaTime_) * Smoothing;
    Engine::Screen::Current().labels.push_back({
        .corner = {x, y},
        .size = {Engine::Screen::Width, LineHeight},
        .fontSize = LineHeight,
        .color = Engine::Color::White(),
        .text = fmt::format(" FPS:{} {} ms", NumberText::Fixed(1 / deltaTime_),
                            NumberText::Fixed(deltaTime_ * 1000, 1)),
    });
}
