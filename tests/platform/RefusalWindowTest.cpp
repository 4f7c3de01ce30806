#include "platform/RefusalWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>

#include "platform/QuitSignals.h"
#include "support/platform/StageFixture.h"

namespace {

using RefusalWindowTest = StageFixture;

std::string TextOf(const QQuickWindow& window, const char* name) {
    const auto* const item = window.findChild<QQuickItem*>(name);
    return item ? item->property("text").toString().toStdString() : "(none)";
}

void ClickButton(QQuickWindow& window) {
    const auto* const button = window.findChild<QQuickItem*>("button");
    ASSERT_TRUE(button);
    const auto centre = button->mapToScene({button->width() / 2, button->height() / 2}).toPoint();
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
}

TEST_F(RefusalWindowTest, SaysWhyAndEndsOnItsButtonOnItsCloseAndOnAQuitSignal) {
    const std::vector<std::pair<const char*, std::function<void(QQuickWindow&)>>> endings = {
        {"button", ClickButton},
        {"close", [](QQuickWindow& window) { window.close(); }},
        {"signal", [](QQuickWindow&) { std::raise(SIGTERM); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        const Platform::QuitSignals quitSignals;
        Platform::RefusalWindow refusal("另一个闲云录正在使用这份存档。", "another copy holds /data");
        auto& window = refusal.window();
        bool wasShown = false;
        bool hasTimedOut = false;
        QTimer::singleShot(0, &window, [&] {
            wasShown = QTest::qWaitForWindowExposed(&window);
            EXPECT_EQ(TextOf(window, "heading"), Platform::RefusalWindow::Heading);
            EXPECT_EQ(TextOf(window, "advice"), "另一个闲云录正在使用这份存档。");
            EXPECT_EQ(TextOf(window, "detail"), "another copy holds /data");
            end(window);
        });
        // Only a fault waits this long; the window then goes, so that the test fails instead of hanging.
        QTimer::singleShot(20'000, &window, [&] {
            hasTimedOut = true;
            window.close();
        });
        refusal.Run(quitSignals);
        EXPECT_TRUE(wasShown);
        EXPECT_FALSE(hasTimedOut);
    }
}

}  // namespace
